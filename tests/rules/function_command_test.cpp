// SPDX-License-Identifier: GPL-3.0-or-later
#include "network/records/account_records.h"
#include "network/records/friend_records.h"
#include "network/records/gift_records.h"
#include "network/records/mission_records.h"
#include "network/records/raid_records.h"
#include "network/records/stage_records.h"
#include "platform/engine/clog.h"
#include "rules/content/event_function.h"
#include "rules/content/friend_function.h"
#include "rules/content/gift_function.h"
#include "rules/content/mission_function.h"
#include "rules/content/raid_battle_function.h"
#include "rules/content/stage_function.h"
#include "rules/rule_test.h"
#include "server/server.h"

namespace {

// Each refuses the parameter 0.
rows::RaidJson RaidWaves(server::Context&, const APIRaidJsonReq& raid) {
  // The refusal reaches the caller as 1227, and the raid's id otherwise returns as the row's
  // boss_id.
  if (raid.raid_id == 0) server::Refuse(TemplateText::NOT_FOUND_RAID_INFO);
  return {"waves", raid.raid_id};
}

// The id is text here, so the refused value is the string "0". Success has no answer to return,
// and the rule then reports 0.
void RemoveFriend(server::Context&, const APIFriendDeleteReq& removal) {
  if (removal.friend_id == "0") server::Refuse(TemplateText::FAILED_FIND_FRIEND);
}

// An empty token is what this one refuses. Otherwise the 42 comes back as join_remain_time.
std::vector<rows::RaidTime> RaidTimeLeft(server::Context&, const APICheckRaidTimeReq& battle) {
  if (battle.battle_token.empty()) server::Refuse(TemplateText::NO_HEART);
  return {{42}};
}

}  // namespace

// Puts the three functions above into the local server, so that the tests know each answer in
// advance. The tests look either at what a rule sends, through Sent, or at what it makes of the
// answer, through Rows and Code.
class RulesFunctionCommands : public RuleTest {
 protected:
  RulesFunctionCommands() {
    auto& functions = host_->LocalServer().Functions().cloudFunctions;
    // insert_or_assign replaces a function already registered under the name, where insert would
    // keep the old one.
    functions.insert_or_assign("raid_json", RaidWaves);
    functions.insert_or_assign("friend_remove_request", RemoveFriend);
    functions.insert_or_assign("check_raid_time", RaidTimeLeft);
  }

  // The function's name and parameter, and a star for a play-stream event. The call is made to
  // fail.
  template <class Request>
  std::string Sent(Rule<Request> rule, std::type_identity_t<Request> request = {}) {
    // The failure is armed before the rule runs and shows as code 100. The call is recorded all
    // the same, so parameters can be checked for functions whose answer does not matter here.
    FailNext("execute_function");
    EXPECT_EQ(Code(rule, request), 100);
    // Index 0 is the call just made only if the list starts afresh with each rule, because one
    // test uses Sent many times.
    const auto& call = functionCalls_.at(0);
    return call.function_name + Plain(call.parameter_json) + (call.play_stream_event ? "*" : "");
  }
};

// Each request opens with {} for its base part, and the values after it fill the fields in order.
// The expected text shows which of them are sent, under what key and in what order.
TEST_F(RulesFunctionCommands, ParametersAreChosenAndRenamed) {
  // The platform is not among the request's values; the rule adds it.
  EXPECT_EQ(
      Sent(PlayerFunction::migration, {{}, "i", "p", "d"}),
      "migration_ver2{'support_id':'i','support_pwd':'p','device_id':'d','platform':'android'}");
  EXPECT_EQ(Sent(PlayerFunction::support_info), "migration_info{}");
  EXPECT_EQ(Sent(PlayerFunction::progress_tutorial_step, {{}, 21}), "tutorial_step{'step':21}*");
  // The last value, 60, is in the request but is not sent.
  EXPECT_EQ(Sent(EventFunction::event_battle_end, {{}, 1, "t", {3}, 60}),
            "event_battle_end{'battle_result':1,'battle_token':'t','use_item_list':[3]}*");
  // The list {1} is dropped in the same way.
  EXPECT_EQ(Sent(RaidBattleFunction::raid_battle_start, {{}, "u", 2, "f", {1}}),
            "raid_battle_start{'raid_uuid':'u','player_team':2,'friend_id':'f'}");
  EXPECT_EQ(Sent(StageFunction::raid_reward, {{}, 4}), "raid_reward{'raid_level':4}");
  // The request gives the code first and the type second, while the function gets them the other
  // way round.
  EXPECT_EQ(Sent(FriendFunction::friend_request, {{}, "code", 1}),
            "friend_request{'request_type':1,'friend_id':'code'}*");
  // An empty list of ids is left out altogether, but a gift_id of 0 is still sent beside a filled
  // one.
  EXPECT_EQ(Sent(GiftFunction::gift_receive, {{}, 42, ""}), "gift_receive{'gift_id':42}");
  EXPECT_EQ(Sent(GiftFunction::gift_receive, {{}, 0, "1, 2"}),
            "gift_receive{'gift_id':0,'gift_ids':'1, 2'}");
  EXPECT_EQ(Sent(MissionFunction::get_mission_reward, {{}, "DAILY_MISSION", 3, ""}),
            "get_mission_reward{'mission_id':3,'mission_type':'DAILY_MISSION'}");
}

TEST_F(RulesFunctionCommands, TheRaidsWavesAreARowButARefusalIsACode) {
  // The stub's pair of "waves" and 5 becomes one row. A refused call gives Rows no list to show,
  // only the code as text.
  EXPECT_EQ(Rows(StageFunction::raid_json, {{}, 5}), "[{'raid_json':'waves','boss_id':5}]");
  EXPECT_EQ(Rows(StageFunction::raid_json, {{}, 0}), "1227");
}

TEST_F(RulesFunctionCommands, RemovingAFriendTellsHowItWent) {
  EXPECT_EQ(Code(FriendFunction::friend_delete, {{}, "1"}), 0);
  EXPECT_EQ(Code(FriendFunction::friend_delete, {{}, "0"}), 1404);
  // Sent comes last because it makes its call fail, while the two checks above need a real answer.
  EXPECT_EQ(Sent(FriendFunction::friend_delete, {{}, "1"}),
            "friend_remove_request{'friend_id':'1'}*");
}

// Each battle command calls its own function with the request's fields in the function's order,
// and leaves out what the function does not take.
TEST_F(RulesFunctionCommands, BattleCommandsPassTheirOwnParameters) {
  // The elements of a braced list are evaluated in order, so every rule has run by the time the
  // loop compares the texts. None of them expects the star of a play-stream event. In
  // raid_battle_end the score of 900 moves ahead of the token, and in stage_battle_end the 60 is
  // dropped.
  const std::pair<std::string, std::string> sent[] = {
      {Sent(StageFunction::stage_battle_start, {{}, 3, 2, 1, "f", {4}}),
       "stage_battle_start{'stage_id':3,'player_team':2,'difficulty':1,'select_friend_id':'f'}"},
      {Sent(StageFunction::stage_battle_end, {{}, 1, "t", {}, 60}),
       "stage_battle_end{'battle_result':1,'battle_token':'t','use_item_list':[]}"},
      {Sent(StageFunction::stage_continue, {{}, "t"}), "stage_continue{'battle_token':'t'}"},
      {Sent(StageFunction::event_stage_continue, {{}, "t"}),
       "event_stage_continue{'battle_token':'t'}"},
      {Sent(StageFunction::check_raid_time, {{}, "t"}), "check_raid_time{'battle_token':'t'}"},
      {Sent(StageFunction::clear_stage_battle, {{}, 3, 2, 1}),
       "clear_stage_battle{'stage_id':3,'player_team':2,'difficulty':1}"},
      {Sent(StageFunction::stage_reward, {{}, 3, 1}), "stage_reward{'stage_id':3,'difficulty':1}"},
      {Sent(StageFunction::stage_reward_bonus, {{}, 3, 1}),
       "stage_reward_bonus{'stage_id':3,'difficulty':1}"},
      {Sent(RaidBattleFunction::raid_battle_end, {{}, 0, "t", {5}, 900, 70}),
       "raid_battle_end{'battle_result':0,'score':900,'battle_token':'t','use_item_list':[5],"
       "'playtime':70}"},
  };
  for (const auto& [actual, expected] : sent) EXPECT_EQ(actual, expected);
}

// What the function answers goes back as it is, a refusal as its own code.
TEST_F(RulesFunctionCommands, ABattleFunctionsAnswerAndRefusalPassOnUnchanged) {
  // The row is the stub's {{42}} under the record's own key.
  EXPECT_EQ(Rows(StageFunction::check_raid_time, {{}, "t"}), "[{'join_remain_time':42}]");
  EXPECT_EQ(Code(StageFunction::check_raid_time, {{}, ""}), TemplateText::NO_HEART);
}

// Only an answer that came is logged, before it is read.
TEST_F(RulesFunctionCommands, AStageRewardAnswerIsLoggedAndAFailedCallIsNot) {
  std::vector<std::string> lines;
  // The listener holds a reference to the local vector, so it has to be taken off again before the
  // test returns.
  CLog::Listen([&lines](std::string_view line, auto) { lines.emplace_back(line); });
  const auto logged = [&lines] {
    // The space after the name keeps longer names with the same beginning, such as
    // stage_reward_bonus, out of the count.
    return std::ranges::count_if(
        lines, [](const std::string& line) { return line.starts_with("stage_reward "); });
  };
  EXPECT_EQ(Code(StageFunction::stage_reward, {{}, 1, 1}), 0);
  EXPECT_EQ(logged(), 1);
  FailNext("execute_function");
  EXPECT_EQ(Code(StageFunction::stage_reward, {{}, 1, 1}), TemplateText::SOURCE_ERROR);
  // The count stays at 1, so the failed call added no line.
  EXPECT_EQ(logged(), 1);
  // An empty listener replaces the one that refers to lines, which is about to be destroyed.
  CLog::Listen({});
}
