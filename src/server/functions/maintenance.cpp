// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/api/result_codes.h"
#include "server/functions/registry.h"

namespace server {
namespace {

// Gives an empty success in normal running and refuses with the maintenance code while the flag is
// set.
void CheckMaintenance(Context& context) {
  if (context.IsMaintenance()) Refuse(kMaintenance);
}

REGISTER_CLOUD_FUNCTION("server_maintenance", CheckMaintenance);

}  // namespace
}  // namespace server
