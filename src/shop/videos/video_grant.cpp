// SPDX-License-Identifier: GPL-3.0-or-later
#include "shop/videos/video_grant.h"

#include "framework/dialogs/dialog_manager.h"
#include "network/client/network_processer.h"
#include "network/client/routine_handler.h"
#include "network/records/api_command.h"
#include "network/records/master_records.h"
#include "network/shared/string_message.h"
#include "platform/backend/backend.h"
#include "platform/engine/clog.h"
#include "platform/text/format.h"
#include "rules/content/system_function.h"

namespace {

// Credits a watched video's gift in two stages: Credit writes the raised balance and then updates
// the profile, and CreditAndStamp asks for the server's time to date the video. `done` is called
// once on each path, with a stamp only if both requests succeeded. The work starts as a static
// routine and carries its own copy of the grant.
void Tell(const std::string& message) {
  DialogManager::Instance().AddDialog("DefaultOk", message, {}, Dialog::BLACK_MASK);
}

TaskOf<bool> Credit(VideoGrant grant) {
  // The write carries the total and not the gift: a balance of 3 and a gift of 1 send "4".
  const int balance = UserInfoManager::Instance().*grant.balance + grant.gift;
  const auto written = co_await backend::WriteUserData({{grant.key, std::to_string(balance)}});
  if (!written) {
    CLog::Error(written.Failure().message);
    Tell(Define::StringMessage::NOT_CONNECT_INTERNET);
    co_return false;
  }
  UserInfoManager& user = UserInfoManager::Instance();
  // Set before the report, which is handed this profile to tell of the new balance.
  user.*grant.balance = balance;
  grant.report(user);
  user.LogMovie(grant.movieType);
  Tell(grant.message);
  co_return true;
}

Task CreditAndStamp(VideoGrant grant, std::function<void(std::optional<DateTime>)> done) {
  if (!co_await Credit(grant)) co_return done(std::nullopt);
  const auto time = co_await NetworkProcesser::Request<APIServerTimeRes>(
      APICommand::SERVER_TIME, APIServerTimeReq{}, SystemFunction::server_time,
      {.showLoading = false});
  // The gift stays credited here; only the stamp is missing.
  if (!time) co_return done(std::nullopt);
  const DateTime now = time->field.at(0).ToUtc();
  StampVideo(grant.stamp, now);
  done(now);
}

}  // namespace

void GiveVideoGrant(VideoGrant grant, std::function<void(std::optional<DateTime>)> done) {
  RoutineHandler::StartStaticRoutine(CreditAndStamp(std::move(grant), std::move(done)));
}

std::string VideoWaitText(int seconds) {
  // 3930 seconds make 65 minutes, shown as 1 hour and 5 minutes.
  const int minutes = seconds / 60;
  return FormatText("再生可能まで{0}時間{1}分", minutes / 60, minutes % 60);
}
