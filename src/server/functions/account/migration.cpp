// SPDX-License-Identifier: GPL-3.0-or-later
// Moving an account to another device, and removing it.

#include <fmt/format.h>

#include "network/records/account_records.h"
#include "network/records/backend_function.h"
#include "network/records/function_records.h"
#include "network/shared/purse.h"
#include "network/shared/response_code.h"
#include "platform/text/strings.h"
#include "platform/wire/secrets.h"
#include "server/functions/common/holdings.h"
#include "server/functions/common/player_data.h"
#include "server/functions/registry.h"

namespace server {
namespace {

// Comparing digests takes a time that says nothing about the password. After a few wrong ones
// the transfer id is turned away for a while, and answered as a wrong password is.
bool OpensWith(const Context& context, const Player& holder, std::string_view password) {
  const TryLimit tries = context.TransferTries();
  if (password.empty() || tries.IsLocked(holder.Id(), context.Now())) return false;
  if (wire::Digest(holder.Text(UserKey::kSupportPwd)) == wire::Digest(password)) {
    tries.Forget(holder.Id());
    return true;
  }
  if (tries.CountFailure(holder.Id(), context.Now())) {
    context.Notice(
        fmt::format("the transfer id of player {} is turned away for {} minutes after {} "
                    "wrong passwords",
                    holder.Id(), TryLimit::kLockMinutes, TryLimit::kFailuresAllowed));
  }
  return false;
}

Player OwnerOfPair(const Context& context, std::string_view supportId, std::string_view password) {
  const std::optional<Player> holder = context.HolderOf(UserKey::kSupportId, ToLower(supportId));
  if (!holder || !OpensWith(context, *holder, password)) Refuse(ResponseCode::NOT_FOUND_PLAYER);
  return *holder;
}

std::vector<rows::SupportLogin> TellPair(Context& context) {
  const Player caller = RegisteredCaller(context);
  return {{caller.Text(UserKey::kSupportId), caller.Text(UserKey::kSupportPwd)}};
}
REGISTER_CLOUD_FUNCTION(BackendFunction::MIGRATION_INFO, TellPair);

std::vector<rows::MigrationPreview> PreviewMigration(Context& context,
                                                     const parameters::PreviewMigration& params) {
  const Player player = OwnerOfPair(context, params.support_id, params.support_pwd);
  const rows::MigrationPreview preview = {.level = player.Int(UserKey::kLevel),
                                          .nick = player.Nickname(),
                                          .platform = player.Text(UserKey::kPlatform)};
  return {WithBalances(preview, BalancesOf(player.AllData()))};
}
REGISTER_CLOUD_FUNCTION(BackendFunction::PREVIEW_MIGRATION, PreviewMigration);

// The device is the one that signed in, whatever the parameters claim.
void Migrate(Context& context, const parameters::Migration& params) {
  context.MoveDeviceTo(OwnerOfPair(context, params.support_id, params.support_pwd));
}
REGISTER_CLOUD_FUNCTION(BackendFunction::MIGRATION, Migrate);

// The ticket stays valid, because the client unlinks its device next.
void RemovePlayer(Context& context) {
  context.Caller().Erase();
}
REGISTER_CLOUD_FUNCTION(BackendFunction::PLAYER_REMOVE, RemovePlayer);

}  // namespace
}  // namespace server
