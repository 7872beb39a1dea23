// SPDX-License-Identifier: GPL-3.0-or-later
// The rewards of login events, and the listing of the gift box.

#include "network/records/gift_records.h"
#include "network/records/player_records.h"
#include "network/shared/reward_kind.h"
#include "platform/time/device_clock.h"
#include "rules/player/gift_box.h"
#include "rules/player/player_function.h"

using namespace rule;
using namespace TemplateText;

namespace {

// Puts the rewards of login events into the gift box, and lists the box. Both rules read the box
// from the player's record, change it in memory and hand the whole box to Commit along with the
// answer. The rewarding rule also keeps a list of the events already paid, and the listing leaves
// out gifts that are too old. Gifts added or dropped are logged as they are handled, before the
// commit.
const std::string& NoticeOf(const rows::LoginEvent& event,
                            const std::vector<rows::Message>& messages) {
  const rows::Message* row = FindRow(messages, &rows::Message::msg_key, event.msg_key);
  if (!row) throw std::out_of_range("there is no message " + event.msg_key);
  return row->message;
}

void AddGift(PlayerGiftModel& box, const rows::LoginEvent& event, const std::string& title,
             DateTime now) {
  // The id is worked out before push_back runs, so it follows the gift that was last until then: 5
  // after a gift with id 4, and 0 in an empty box.
  box.field.push_back({.type = event.reward_type,
                       .title = title,
                       .from_gift = GIFT::GIFT_FROM_LOGIN_EVENT,
                       .id = NextGiftId(box),
                       .type_id = event.reward_id,
                       .count = event.reward_count,
                       .created_at = now});
  // The log shows local time, while the gift itself keeps the UTC time it was given.
  LogPresent("add", box.field.back(), now.ToLocal().ToString());
}

int KeepingDays(const rows::StoredGift& gift) {
  return IsRewardKind(gift.type, MAIL) ? GIFT::MAIL_ARCHIVE_DATE : GIFT::DEFAULT_ARCHIVE_DATE;
}

}  // namespace

// Every event pays once, whatever its dates. The gift is dated by the device's clock, in UTC as
// every stored time, so that the listing ages it from the moment it arrived.
RuleTask PlayerFunction::particular_login_reward(APIParticularLoginRewardReq, BackendService&) {
  const auto recordRead = backend::ReadUserData({UserKey::kLoginEvent, UserKey::kGift});
  const auto titles = co_await backend::ReadTitleData({TitleKey::kLoginEvent, TitleKey::kMessage});
  const auto record = co_await recordRead;
  const DateTime now = DeviceClock::UtcNow();
  const auto messages = StoredRows<TitleDataMessageModel>(*titles);
  auto granted = ReadModel<PlayerLoginEventModel>(*record);
  auto box = ReadModel<PlayerGiftModel>(*record);

  BackendResult answer;
  for (const rows::LoginEvent& event : StoredRows<TitleDataLoginEventModel>(*titles)) {
    // An event is known by its key alone. The list grows inside this loop, so a key that stands
    // twice in the table still pays once.
    if (FindRow(granted.field, &rows::GrantedLoginEvent::event_key, event.event_key)) continue;
    granted.field.push_back({.event_key = event.event_key});
    // A missing message throws here, ahead of the commit, so no gift or mark of this call is
    // stored. The notice refers into messages, which must stay unchanged while it is in use.
    const std::string& notice = NoticeOf(event, messages);
    AddGift(box, event, notice, now);
    answer.AddRow(
        rows::LoginReward{event.reward_count, notice, event.reward_type, event.reward_id});
  }

  UserData changes;
  // Gifts and paid marks travel in one set of changes. Stored apart, a failure between them could
  // pay an event twice or mark it without its gift.
  WriteModel(changes, box);
  WriteModel(changes, granted);
  co_return co_await Commit(changes, answer);
}

// Listing is also what drops the gifts that have waited too long.
RuleTask PlayerFunction::gift_all(APIGiftAllReq, BackendService& service) {
  const auto clock = backend::ReadServerTime();
  const auto record = co_await backend::ReadUserData({UserKey::kGift});
  if (!record) co_return service.Fail(NOT_FOUND_MASTER_DATA);
  const DateTime now = *co_await clock;

  PlayerGiftModel kept;
  for (rows::StoredGift gift : RowsOf(ReadModel<PlayerGiftModel>(*record))) {
    const DateTime arrival = DateTime::FromUnixSeconds(gift.created_at.UnixSeconds());
    // A gift is still listed at the very moment its days are up. If it may stay 7 days and arrived
    // on the 1st at 10:00, it is listed on the 8th at 10:00 and dropped a second later.
    if (arrival.AddDays(KeepingDays(gift)) < now) {
      LogPresent("delete", gift, gift.created_at.ToIsoString());
      continue;
    }
    // Despite its name this holds a number of whole days since arrival: 47 hours give 1.
    gift.receive_date = (now - arrival).Days();
    kept.field.push_back(gift);
  }

  // The box is committed on each listing that could read it, even when no gift was dropped.
  UserData changes;
  WriteModel(changes, kept);
  co_return co_await Commit(changes, RowsAs<rows::ListedGift>(kept.field));
}
