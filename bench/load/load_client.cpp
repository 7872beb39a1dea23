// SPDX-License-Identifier: GPL-3.0-or-later
#include "load_client.h"

#include <thread>

#include "network/models/gift_models.h"
#include "network/models/keys.h"
#include "network/records/backend_function.h"
#include "network/records/battle_records.h"
#include "network/records/friend_records.h"
#include "network/shared/default_record.h"
#include "network/shared/game_values.h"
#include "network/shared/template_text.h"

namespace {

using namespace backend;
using Clock = std::chrono::steady_clock;

constexpr int kStageBattles = 3;
constexpr int kFirstStage = 1;
constexpr int kFirstTeam = 1;
constexpr int kCoinBanner = 1;
constexpr char kNickname[] = "ランタン";
constexpr char kTutorialDone[] = "85";
// What a session's writes give back, as the game writes its own balances: stamina for the three
// battles and coins for the draw and the helpers.
constexpr char kFullHeart[] = "5";
constexpr char kGivenCoins[] = "100000";
constexpr int kDailyCoins = 1000;
// A friend code is 32 bits, so that among tens of thousands of players two draw one now and then.
constexpr int kMostDraws = 5;

// In the order given, as many keys a write as the server takes, as registration writes them.
std::vector<TextMap> Batches(const OrderedUserData& entries) {
  std::vector<TextMap> batches;
  for (const auto& [key, value] : entries) {
    if (batches.empty() || batches.back().size() == kMaxKeysPerWrite) batches.emplace_back();
    batches.back()[key] = value;
  }
  return batches;
}

// The daily bonus, as the game puts it into the box at the day's first sign-in.
std::string BoxWithDailyBonus() {
  const std::string now = DateTime::FromUnixSeconds(std::time(nullptr)).ToString();
  Gift box;
  box.field.push_back({.id = 1,
                       .count = kDailyCoins,
                       .title = "デイリーボーナス",
                       .type = "COIN",
                       .from_gift = TemplateText::GIFT::GIFT_FROM_DAILY_BONUS,
                       .created_at = now,
                       .updated_at = now});
  return json::Write(box);
}

}  // namespace

template <class CallRecord>
std::optional<typename CallRecord::Answer> LoadClient::Call(const CallRecord& call, int answered) {
  Pause();
  return Send(call, answered);
}

void LoadClient::Pause() const {
  if (pause_.count() > 0) std::this_thread::sleep_for(pause_);
}

template <class CallRecord>
std::optional<typename CallRecord::Answer> LoadClient::Send(const CallRecord& call, int answered) {
  const Clock::time_point started = Clock::now();
  const auto transfer = transport_.Exchange(Encode(call, ticket_));
  Result<typename CallRecord::Answer> answer = Decode<typename CallRecord::Answer>(*transfer);
  const std::optional<int> failure =
      answer ? std::nullopt
             : std::optional<int>(transfer->error.empty() ? answer.Failure().code : 0);
  const std::string name = [&] {
    if constexpr (std::is_same_v<CallRecord, calls::ExecuteFunction>) return call.function_name;
    return std::string(CallRecord::kName);
  }();
  lastFailure_ = failure.value_or(0);
  if (failure) {
    const bool isError = !answered || *failure != answered;
    figures_.Add(name, Clock::now() - started, isError ? failure : std::nullopt);
  }
  if (!answer) return std::nullopt;
  if constexpr (!std::is_same_v<CallRecord, calls::ExecuteFunction>) {
    figures_.Add(name, Clock::now() - started, std::nullopt);
  }
  return *answer;
}

// A function's refusal counts as a failure of its call. Its time starts after the pause, as a plain
// call's does.
template <class Row>
std::optional<FunctionAnswer<Row>> LoadClient::Run(const std::string& function,
                                                   json::Value parameters) {
  Pause();
  const Clock::time_point started = Clock::now();
  if (parameters.IsNull()) parameters = json::Object();
  const auto result = Send(calls::ExecuteFunction{function, json::Print(parameters)});
  const Clock::duration spent = Clock::now() - started;  // not the tool's reading of the rows
  if (!result) return std::nullopt;
  const auto answer = json::TryRead<FunctionAnswer<Row>>(result->json);
  const std::optional<int> failure =
      !answer ? std::optional<int>(kInternalError)
              : (answer->result != 0 ? std::optional<int>(answer->result) : std::nullopt);
  figures_.Add(function, spent, failure);
  if (failure) return std::nullopt;
  return answer;
}

std::optional<ItemAll> LoadClient::ReadItems(const std::string& deviceId) {
  if (!SignIn(deviceId)) return std::nullopt;
  const auto titles = Call(calls::ReadTitleData{{TitleKey::kItem}});
  if (!titles || !titles->contains(TitleKey::kItem)) return std::nullopt;
  return json::TryRead<ItemAll>(titles->at(TitleKey::kItem));
}

// A player whose registration a run before began is given the keys that his record still lacks,
// so that a registration cut by a failed write is finished and his sessions can be played.
bool LoadClient::Register(const std::string& deviceId, const ItemAll& items) {
  const auto session = OpenSession(deviceId);
  if (!session) return false;
  const Registration who{
      .playerId = session->player_id, .nickname = kNickname, .platform = "ANDROID"};
  OrderedUserData record = DefaultPlayerRecord(who, items, PlayerIdentifiers::Draw());
  record[UserKey::kTutorialStep] = kTutorialDone;
  OrderedUserData missing;
  for (const auto& [key, value] : record) {
    if (!session->user_data.contains(key)) missing[key] = value;
  }
  for (const TextMap& batch : Batches(missing)) {
    if (!WriteRegistration(batch)) return false;
  }
  return true;
}

// A code that another player holds already is drawn again and the batch written again, as the
// game does at its next sign-in.
bool LoadClient::WriteRegistration(TextMap batch) {
  for (int draw = 1; !Call(calls::WriteUserData{batch}, kValueTaken); ++draw) {
    if (lastFailure_ != kValueTaken || draw == kMostDraws) return false;
    const PlayerIdentifiers drawn = PlayerIdentifiers::Draw();
    for (auto& [key, value] : batch) {
      if (key == UserKey::kPublicId) value = drawn.publicId;
      if (key == UserKey::kSupportId) value = drawn.supportId;
      if (key == UserKey::kSupportPwd) value = drawn.supportPassword;
    }
  }
  return true;
}

std::optional<calls::SignIn::Answer> LoadClient::OpenSession(const std::string& deviceId) {
  auto session = Call(calls::SignIn{.device_id = deviceId,
                                    .device_model = "load",
                                    .os = "Linux",
                                    .create_account = true,
                                    .with_user_data = true});
  if (session) ticket_ = session->ticket;
  return session;
}

bool LoadClient::SignIn(const std::string& deviceId) {
  return OpenSession(deviceId).has_value();
}

void LoadClient::PlaySession(const std::string& deviceId, SessionKind kind) {
  if (!SignIn(deviceId) || kind == SessionKind::kSignIn) return;
  Call(calls::ReadTitleData{{TitleKey::kStage, TitleKey::kItem}});
  Call(calls::ReadUserData{});
  WriteAfterSignIn();
  Run(BackendFunction::FRIEND_ALL);
  const std::string helperId = PickHelper();
  for (int i = 0; i < kStageBattles; ++i) FightStage(helperId);
  Run(BackendFunction::GASHAPON, json::ToValue(parameters::Gashapon{.gashapon_id = kCoinBanner}));
  TakeAGift();
  WriteAfterPlay();
}

std::string LoadClient::PickHelper() {
  const auto helpers = Run<rows::Helper>(BackendFunction::HELPER);
  if (!helpers || helpers->field.empty()) return "";
  return helpers->field.front().player_id;
}

void LoadClient::FightStage(const std::string& helperId) {
  const parameters::StageBattleStart start{.stage_id = kFirstStage,
                                           .player_team = kFirstTeam,
                                           .difficulty = TemplateText::EASY,
                                           .select_friend_id = helperId};
  const auto opened =
      Run<rows::BattleStart>(BackendFunction::STAGE_BATTLE_START, json::ToValue(start));
  if (!opened || opened->field.empty() || opened->field.front().battle_log.empty()) return;
  const parameters::BattleEnd end{
      .battle_result = TemplateText::STAGE_WIN,
      .battle_token = opened->field.front().battle_log.front().battle_token};
  Run(BackendFunction::STAGE_BATTLE_END, json::ToValue(end));
}

void LoadClient::TakeAGift() {
  const auto record = Call(calls::ReadUserData{{UserKey::kGift}});
  if (!record || !record->contains(UserKey::kGift)) return;
  const auto box = json::TryRead<Gift>(record->at(UserKey::kGift));
  if (!box || box->field.empty()) return;
  Run(BackendFunction::GIFT_RECEIVE,
      json::ToValue(parameters::GiftReceive{.gift_id = box->field.front().id}));
}

// What the game writes once signed in: the time, stamina recharged, its balances, the day's bonus.
void LoadClient::WriteAfterSignIn() {
  const std::string now = DateTime::FromUnixSeconds(std::time(nullptr)).ToString();
  Call(calls::WriteUserData{{{UserKey::kLastLogin, now},
                             {UserKey::kHeart, kFullHeart},
                             {UserKey::kCoinFree, kGivenCoins},
                             {UserKey::kGift, BoxWithDailyBonus()}}});
}

void LoadClient::WriteAfterPlay() {
  Call(calls::UpdateStatistics{{{"stage_clear", kStageBattles}}});
  Call(calls::WriteUserData{{{UserKey::kProfileUnitId, "1"}, {UserKey::kCurrentTeam, "1"}}});
}
