// SPDX-License-Identifier: GPL-3.0-or-later
// Signing in and registering.

#include "framework/player/mission_record_manager.h"
#include "framework/player/user_info_manager.h"
#include "framework/services/backend_auth_service.h"
#include "framework/services/game_notification_manager.h"
#include "framework/services/gcm_manager.h"
#include "network/models/system_models.h"
#include "network/records/player_records.h"
#include "network/shared/zeto_utility.h"
#include "platform/engine/clog.h"
#include "platform/text/strings.h"
#include "rules/player/player_function.h"
#include "rules/rule_frame.h"

using namespace rule;
using namespace UserKey;

namespace {

// The sign-in row's stored members, in its order. Texts go out as they are stored; a number goes
// out as the decimal text of what the game can read of it, so that a damaged value cannot stop
// the sign-in. None of the numbers is ever below 0.
struct StatusMember {
  // Serves both as the key in the record and as the member's name in the answer, so renaming one
  // changes what the client reads.
  const char* key;
  bool isNumber;
};
// StatusRow throws when the record lacks any key listed here. A key added to the list therefore
// needs a value in older records too, which FillInDefaults can supply before the row is built.
constexpr StatusMember kStatusMembers[] = {
    {kPlayerId, false},   {kLevel, true},         {kExp, true},
    {kCoin, true},        {kCoinFree, true},      {kIosSeal, true},
    {kIosSealFree, true}, {kAndroidSeal, true},   {kAndroidSealFree, true},
    {kStageId, true},     {kProfileUnitId, true}, {kMonthlyTicketExpiryAt, false},
    {kClearTicket, true}, {kTutorialStep, true},  {kBooster, false}};

// A text that is no date has expired.
int SecondsLeft(std::string_view expiryText, DateTime now) {
  // Falling back to now makes the difference 0. An expiry 90 seconds ahead gives 90, and one 90
  // seconds past gives -90, which the next line raises to 0.
  const DateTime expiry = DateTime::TryParse(expiryText).value_or(now);
  return std::max(WholeSeconds(expiry - now), 0);
}

// A first sign-in counts as following one at the start of the day before: on a Friday at 09:00 the
// result is Thursday 00:00. A stored text that is no date throws and ends the sign-in.
DateTime PreviousSignIn(const UserData& record, DateTime now) {
  if (!record.contains(kLastLogin)) return now.Date().AddDays(-1);
  return DateTime::Parse(record.at(kLastLogin));
}

// Throws instead of giving a code, so the sign-in goes no further unless its time is stored. The
// caller's copy of the record is not touched and still holds the earlier time.
Task StampSignIn(DateTime now) {
  const auto written = co_await backend::WriteUserData({{kLastLogin, now.ToString()}});
  if (written) co_return;
  const backend::Error& failure = written.Failure();
  CLog::Log(failure.message);
  throw std::runtime_error(fmt::format("{} {}", failure.code, failure.message));
}

// A record without the experience booster gets an expired one.
TaskOf<int> BoosterSecondsLeft(UserData* record, DateTime now) {
  // ReadModel does not throw for a missing key, so a record that has no boosters at all gets as
  // far as the row added below.
  auto boosters = ReadModel<PlayerBoosterModel>(*record);
  const auto* booster = FindRow(boosters.field, &rows::StoredBooster::category,
                                TemplateText::BOOSTER::PLAYER_UNIT_EXP);
  if (booster) co_return SecondsLeft(booster->expiry_at, now);

  boosters.field.push_back(ExpiredBooster());
  // The caller's copy is changed only once the backend has stored the row, so the two stay alike.
  // After a failed write the sign-in still goes on, with 0 seconds left.
  if (co_await WriteStored(boosters)) WriteModel(*record, boosters);
  co_return 0;
}

// Gives what it has added.
OrderedUserData FillInDefaults(UserData& record, const ItemAll& items) {
  OrderedUserData added;
  for (const auto& [key, value] : SignInDefaults(items, PlayerIdentifiers::Draw())) {
    // emplace leaves a key that is already there alone and reports false. A player with 500 coins
    // keeps them whatever the default is, and only the keys that were missing are written back.
    if (record.emplace(key, value).second) added[key] = value;
  }
  return added;
}

json::Value StatusRow(const UserData& record, int boosterSeconds, DateTime now) {
  json::Value row;
  for (const auto& [key, isNumber] : kStatusMembers) {
    const std::string& text = StoredText(record, key);  // a missing one fails the sign-in
    // Both branches give a string, so level 12 goes out as the text "12". The two remaining times
    // below are real JSON numbers.
    row[key] = isNumber ? std::to_string(ReadCount(record, key)) : text;
  }
  row["nick"] = StoredText(record, kNickname);
  // The loop above has already thrown if this key is missing, so the lookup finds it.
  row["monthly_ticket_remaining_time"] = SecondsLeft(record.at(kMonthlyTicketExpiryAt), now);
  row["booster_remaining_time"] = boosterSeconds;
  row[kPublicId] = StoredText(record, kPublicId);
  return row;
}

// A forbidden word counts wherever it stands in the name: if "bad" is on the list, "sinbad" is
// refused. A missing word list throws, so no name gets through unchecked.
bool IsAcceptable(const std::string& nickname, const TitleData& titles) {
  const auto forbidden = Stored<std::vector<std::string>>(titles, TitleKey::kNgWord);
  const auto occurs = [&](const std::string& word) { return Contains(nickname, word); };
  return std::ranges::none_of(forbidden, occurs) && ZetoUtility::is_valid_nickname(nickname);
}

// A friend who cannot be added is left out.
Task AddBuiltInFriends(std::vector<rows::NpcFriend> friends, DateTime now) {
  for (const rows::NpcFriend& npc : friends) {
    // Neither result is looked at, because using the answer of a failed call would throw and stop
    // the registration over one friend.
    co_await backend::AddFriend(npc.backend_id);
    co_await backend::SetFriendTags(npc.backend_id, {BuiltInFriendTag(now)});
  }
}

}  // namespace

RuleTask PlayerFunction::player_login(APIPlayerLoginReq, BackendService& service) {
  BackendAuthService& auth = BackendAuthService::Instance();
  // Must be set before the authentication below, since the whole rule works from the record that
  // comes back with the session.
  auth.InfoRequestParams.GetUserData = true;
  const auto session = co_await auth.SilentlyAuthenticate([](const auto&) {});
  const DateTime now = *co_await backend::ReadServerTime();
  UserInfoManager::Instance().lastLoginTime_ = now;

  UserData record = session->user_data;
  if (!record.contains(kNickname)) co_return service.Fail(TemplateText::NOT_REGIST_PLAYER);
  // This keeps the time of the sign-in before this one, while lastLoginTime_ above holds the
  // present one.
  auth._lastLogin = PreviousSignIn(record, now);
  co_await StampSignIn(now);
  MissionRecordManager::Instance().Init(record);
  GCMManager::Instance().Init(record);
  const int boosterSeconds = co_await BoosterSecondsLeft(&record, now);

  const auto titles = co_await backend::ReadTitleData({TitleKey::kItem});
  const OrderedUserData added = FillInDefaults(record, Stored<ItemAll>(*titles));
  // Runs after the defaults are filled in and so sees them, whereas the two managers above were
  // given the record without them.
  GameNotificationManager::Instance().Init(record);
  // A batch that fails is logged and passed over. The answer still shows the defaults from the
  // local copy, and the next sign-in finds the keys missing and tries again.
  for (const UserData& batch : Batches(added)) co_await Write(batch);
  co_return service.Row(StatusRow(record, boosterSeconds, now));
}

RuleTask PlayerFunction::player_regist(APIPlayerRegistReq request, BackendService& service) {
  const auto clock = backend::ReadServerTime();
  const auto existing = co_await backend::ReadUserData({kPlayerId});
  const auto titles = co_await backend::ReadTitleData(
      {TitleKey::kNgWord, TitleKey::kItem, TitleKey::kNpcFriendIdList});
  const auto now = co_await clock;
  // If the read failed, using its answer throws here, so a failed read is never taken for a player
  // who does not exist yet.
  if (existing->contains(kPlayerId)) co_return service.Fail(TemplateText::REGIST_OVERLAP_PLAYER);
  if (!IsAcceptable(request.nickname, *titles)) {
    co_return service.Fail(TemplateText::REGIST_INVALID_NICKNAME);
  }

  const Registration player = {backend::PlayerId(), request.nickname, request.platform};
  const std::vector<UserData> batches =
      Batches(DefaultPlayerRecord(player, Stored<ItemAll>(*titles), PlayerIdentifiers::Draw()));
  // The server's time is used here, so a failed clock read throws before anything is written to
  // the record.
  co_await AddBuiltInFriends(StoredRows<TitleDataNPCList>(*titles), *now);

  // The first batch makes the player. Signing in fills in whatever a later one fails to store.
  if (!co_await Write(batches.front())) co_return service.Fail(TemplateText::SOURCE_ERROR);
  for (const UserData& batch : std::span(batches).subspan(1)) co_await Write(batch);
  co_return service.Succeed();
}
