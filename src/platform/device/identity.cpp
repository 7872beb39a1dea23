// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/device/identity.h"

#include "platform/device/device_file.h"
#include "platform/storage/kept_file.h"
#include "platform/text/strings.h"
#include "platform/wire/secrets.h"

namespace device {
namespace {

// Anything but a secret was damaged, and signing in with it would make another account or none.
std::string KeptIdentifier(std::string_view name, std::optional<Loss> loss) {
  const KeptFile file(DeviceFile(name), wire::IsSecret, loss);
  if (const auto kept = file.Read()) return Trim(*kept);
  std::string made = wire::NewSecret();
  file.Write(made);
  return made;
}

}  // namespace

std::string SignInId() {
  return KeptIdentifier("sign_in_id", Loss::kSignIn);
}

std::string UniqueIdentifier() {
  return KeptIdentifier("unique_identifier", std::nullopt);
}

}  // namespace device
