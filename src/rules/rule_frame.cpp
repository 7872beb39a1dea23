// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/rule_frame.h"

#include "framework/player/user_info_manager.h"
#include "platform/engine/clog.h"
#include "platform/engine/hook.h"
#include "platform/text/format.h"
#include "platform/text/numbers.h"

namespace {

// Some of what the record held, for whoever reads the log; the record holds no secret.
constexpr size_t kLoggedBytes = 40;

INSTALL_HOOKS(UnreadableRecord) {
  // Called with the key and the text that could not be read. A text shorter than the limit is
  // logged whole, as substr stops at its end.
  ListenForUnreadable([](std::string_view key, std::string_view text) {
    CLog::Warning(fmt::format("the record's {} cannot be read as it stands: {}", key,
                              text.substr(0, kLoggedBytes)));
  });
}

}  // namespace

namespace rule {

// The reference points into the data passed in, so it must not outlive that data or the removal of
// the entry.
const std::string& StoredText(const StoredData& data, const std::string& key) {
  const auto found = data.find(key);
  if (found == data.end()) throw std::out_of_range("nothing is stored under " + key);
  return found->second;
}

// What cannot be read is taken as the record's other reads take it, so that the player gets on.
int StoredInt(const StoredData& data, const std::string& key) {
  // Called only for its throw, since ReadInt does not report a missing key.
  StoredText(data, key);
  return ReadInt(data, key);
}

void RequireKeys(const StoredData& data, std::initializer_list<const char*> keys) {
  for (const char* key : keys) StoredText(data, key);
}

Purse StoredCoins(const UserData& record) {
  RequireKeys(record, {UserKey::kCoin, UserKey::kCoinFree});
  return Purse::Coins(record);
}

// Turns a failed write into false instead of throwing, which leaves the choice to the caller:
// signing in carries on, and Commit answers with an error.
TaskOf<bool> Write(UserData changes) {
  const auto written = co_await backend::WriteUserData(std::move(changes));
  if (!written) CLog::Log(written.Failure().message);
  co_return static_cast<bool>(written);
}

RuleTask Commit(UserData changes, BackendResult answer) {
  // With no changes the backend is not called at all and the answer is given at once.
  if (changes.empty() || co_await Write(std::move(changes))) co_return answer;
  co_return BackendService::Fail(TemplateText::SOURCE_ERROR);
}

std::vector<UserData> Batches(const OrderedUserData& entries) {
  std::vector<UserData> batches;
  for (const auto& entry : entries) {
    // A new batch starts at the first entry and whenever the last one is full. Were the limit 10,
    // 23 entries would make batches of 10, 10 and 3. No entries give no batches, so a caller that
    // takes the first must have at least one.
    if (batches.empty() || batches.back().size() == backend::kMaxKeysPerWrite) {
      batches.emplace_back();
    }
    batches.back().insert(entry);
  }
  return batches;
}

BackendResult Refuse(int code, std::string_view report, std::string_view detail) {
  CLog::Log(FormatText(report, code, detail));
  return BackendService::Fail(code);
}

BackendResult RefuseForCoins(std::int64_t price) {
  return Refuse(TemplateText::NO_COIN, "{0} Not enough coin: {1}", std::to_string(price));
}

BackendResult Abort(int code, std::string_view report, std::string_view detail) {
  BackendResult answer = BackendService::Fail(code);
  answer.Error = FormatText(report, code, detail);
  return answer;
}

void LogEvent(const std::string& name, const json::Value& body) {
  const std::string text = json::Print(body);
  UserInfoManager::Instance().SendUpdateLogEventReq(name, text, text);
}

void LogFreeGrant(const std::string& name, int amount, std::string_view source) {
  LogEvent(name, json::Object{{"count", 0}, {"count_free", amount}, {"type", source}});
}

int WholeSeconds(TimeSpan span) {
  constexpr std::int64_t kLimit = std::numeric_limits<int>::max();
  // The division drops the fraction, so -1.5 seconds gives -1. Clamping before the cast keeps a
  // very long span from wrapping round, and the lower limit of minus the maximum means that the
  // result can be negated without overflow.
  return static_cast<int>(std::clamp(span.Ticks() / TimeSpan::kTicksPerSecond, -kLimit, kLimit));
}

DateTime LocalDate(DateTime utc) {
  return utc.ToLocal().Date();
}

json::Value InKeyOrder(json::Value row, std::initializer_list<std::string_view> keys) {
  json::Object& members = row.AsObject();
  json::Object ordered;
  for (const std::string_view key : keys) {
    // For the members a, c, b and the keys b, a the result is b, a, c. A key that the row lacks is
    // skipped.
    const auto member = std::ranges::find(members, key, &json::Member::name);
    if (member == members.end()) continue;
    ordered.push_back(std::move(*member));
    // Erased once it is moved out, so that the final move does not add an emptied member.
    members.erase(member);
  }
  std::ranges::move(members, std::back_inserter(ordered));
  return ordered;
}

bool IsWithin(DateTime now, std::string_view start, std::string_view end) {
  // The end is parsed only once the start has passed, so a bad end date goes unnoticed before
  // then.
  return DateTime::Parse(start) <= now && now <= DateTime::Parse(end);
}

}  // namespace rule
