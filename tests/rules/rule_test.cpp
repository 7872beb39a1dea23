// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/rule_test.h"

#include "network/records/function_records.h"
#include "platform/text/strings.h"
#include "platform/time/device_clock.h"
#include "platform/web/network.h"
#include "server/server.h"

namespace {

// Runs one rule at a time against a server in the same process and keeps what the device sent
// meanwhile. The constructor fills the tables, puts an empty function in place of the event log
// and signs the device in. From then on Run empties the lists, sends the rule and waits, while
// Note, hooked to outgoing requests, sorts them into those lists. A test therefore sees only the
// traffic of its latest rule.
constexpr char kEventLogFunction[] = "update_event_log";

void TakeEventLog(server::Context&) {}

}  // namespace

NewDeviceTest::NewDeviceTest() {
  SetTable("unit", R"({'fields':[{'unit_id':1,'rare':1,'max_level':3},
      {'unit_id':2,'rare':3,'max_level':3},{'unit_id':3,'rare':2,'max_level':3}]})");
  SetTable("unit_exp_master", R"({'field':[{'level':1,'total':0},{'level':2,'total':1200},
      {'level':3,'total':5000},{'level':4,'total':9000},{'level':5,'total':99000}]})");
  SetTable("item", "{'field':[{'item_id':1,'coin_price':100},{'item_id':2,'coin_price':200}]}");
  host_->LocalServer().Functions().cloudFunctions.insert_or_assign(kEventLogFunction, TakeEventLog);
  Network::Get().onSend = [this](const wire::Request& request) { Note(request); };
  // The code is dropped because an account without a player is refused here; the sign-in itself is
  // what counts.
  Code(PlayerFunction::player_login);
}

std::optional<BackendResult> NewDeviceTest::Run(BoundRule rule) {
  writes_.clear();
  functionCalls_.clear();
  eventLogs_.clear();
  // A flag of its own is needed, since the response may itself be an empty optional.
  bool answered = false;
  std::optional<BackendResult> answer;
  BackendConnection& connection = BackendRequest::Create("test/", std::move(rule));
  connection.OnResponse.push_back([&](const std::optional<BackendResult>& result) {
    answered = true;
    answer = result;
  });
  connection.Send(/*bShowLoading=*/false);
  // Waits for the remaining answers too, so that calls the rule did not wait for are also in the
  // lists.
  EXPECT_TRUE(RunUntil([&] { return answered && host_->AllAnswersAreIn(); }));
  return answer;
}

void NewDeviceTest::Note(const wire::Request& request) {
  using namespace backend::calls;
  if (request.target.ends_with(WriteUserData::kName)) {
    writes_.push_back(json::Read<WriteUserData>(request.body));
  }
  if (!request.target.ends_with(ExecuteFunction::kName)) return;
  const auto call = json::Read<ExecuteFunction>(request.body);
  functionCalls_.push_back(call);
  // An event log call is kept twice: whole in functionCalls_, and here as a text such as "name
  // {'a':1}".
  if (call.function_name != kEventLogFunction) return;
  const auto log = json::Read<parameters::UpdateEventLog>(call.parameter_json);
  eventLogs_.push_back(log.event_name + " " + Plain(log.content_body));
}

void NewDeviceTest::SetTable(const std::string& key, const std::string& text) {
  SetTitleData(key, ReplaceAll(text, "'", "\""));
}

void NewDeviceTest::Set(const UserData& values) {
  // Every ' becomes ", so a value cannot hold an apostrophe of its own.
  for (const auto& [key, value] : values) host_->WriteRecord(key, ReplaceAll(value, "'", "\""));
}

std::string NewDeviceTest::Get(const std::string& key) {
  return Plain(host_->ReadRecord(key).value_or("(missing)"));
}

std::string NewDeviceTest::Plain(const std::string& jsonText) {
  return ReplaceAll(jsonText, "\"", "'");
}

UserData NewDeviceTest::WholeRecord() {
  return *Await(backend::ReadAllUserData());
}

void NewDeviceTest::FailNext(std::string_view call, int nth) {
  host_->FailCall(nth, std::string(call));
}

void NewDeviceTest::MoveTo(DateTime utc) {
  // The clocks take a shift, not a time: going from 10:00 to 12:00 passes 7200 seconds.
  host_->MoveBothClocks((utc - DeviceClock::UtcNow()).TotalSeconds());
}

std::vector<std::size_t> NewDeviceTest::KeysPerWrite() const {
  std::vector<std::size_t> sizes;
  for (const auto& write : writes_) sizes.push_back(write.data.size());
  return sizes;
}

RuleTest::RuleTest() {
  // EXPECT and not ASSERT, because ASSERT returns from its function and cannot be used in a
  // constructor.
  EXPECT_EQ(Code(PlayerFunction::player_regist, {{}, "トモリ"}), 0);
}
