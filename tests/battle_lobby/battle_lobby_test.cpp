// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle_lobby/battle_lobby_test.h"

#include "battle/flow/battle_data_controller.h"
#include "battle_lobby/lobby/battle_lobby_scene_manager.h"
#include "battle_lobby/team/battle_team_select_panel.h"
#include "framework/catalogue/stage_state_master.h"
#include "framework/core/global_scene_data_manager.h"
#include "framework/core/scene_manager.h"
#include "framework/player/user_info_manager.h"
#include "framework/services/asset_bundle_manager.h"
#include "network/models/stage_models.h"
#include "network/records/api_command.h"
#include "network/records/master_records.h"
#include "platform/web/network.h"
#include "platform/wire/http.h"
#include "rules/content/asset_bundle_function.h"

using Define::BattleDifficulty;

// Puts a player before the lobby of stage 1 and plays its screens: locked difficulties, the ticket
// clear, and the choice of a team by paging or in the compact chooser. The constructor registers
// the asset bundles, selects the stage and records what is sent, for CountSent to search. The
// helpers that change the player write to the host first and then load the profile, so that server
// and memory agree. Tests that start a battle end in AwaitSendOff, which also checks the set-up
// that the start has made.
BattleLobbyTest::BattleLobbyTest() {
  const auto archives =
      Ask<APIAssetbundleAllRes>(APICommand::ASEETBUNDLE_ALL, AssetBundleFunction::assetbundle_all);
  for (const auto& row : archives.field) AssetBundleManager::AddBundleInfo(row.path, row.version);

  GlobalSceneDataManager::Instance().selectStage = 1;
  // Target and body become one string, so CountSent can look for an endpoint's name as well as for
  // a piece of the payload.
  Network::Get().onSend = [this](const wire::Request& request) {
    sent_.push_back(request.target + request.body);
  };
}

void BattleLobbyTest::OpenLobby() {
  SceneManager::Instance().LoadScene(Define::SceneIndex::BATTLE_LOBBY_SCENE, false);
  Play("until scene BattleLobby\nwait 1");
}

// SetRecord has to come last, because it loads the profile: a clear written after it would be on
// the server but not yet in memory.
void BattleLobbyTest::ClearStageAt(BattleDifficulty difficulty) {
  StageClear cleared;
  cleared.field.push_back({.difficulty = static_cast<int>(difficulty), .stage_id = 1});
  host_->WriteRecord(StageClear::kKey, json::Write(cleared));
  SetRecord(UserKey::kStageId, 2);
}

void BattleLobbyTest::SetRecord(const std::string& key, int value) {
  host_->WriteRecord(key, std::to_string(value));
  LoadProfile();
}

// The BackButton's disappearance is the sign that the start went through. A set-up must exist by
// then, as the pointer to it is used without a check.
void BattleLobbyTest::AwaitSendOff() {
  Play("until not object BackButton");
  EXPECT_TRUE(BattleDataController::Instance().GetBattleSettingData()->IsIntergrityData());
}

// Counts requests, not occurrences: one that holds the text twice still counts once.
int BattleLobbyTest::CountSent(std::string_view text) const {
  return static_cast<int>(std::ranges::count_if(sent_, [text](const std::string& request) {
    return request.find(text) != std::string::npos;
  }));
}

TEST_F(BattleLobbyTest, ALockedDifficultySaysWhatItNeeds) {
  OpenLobby();
  const int level = StageStateMaster::GetStagePlayerLevel(1, 2);
  Play(
      "expect object RewardItem\n"
      "expect not tappable ClearTicketButton\n"
      "tap Hard/lock\n"
      "until dialog StageInfoPanelHard\n"
      "until object StageInfoPanelHard/RewardItem\n"
      "expect text \"ユーザーLv" +
      std::to_string(level) + "以上\"");
  EXPECT_EQ(BattleLobbySceneManager::Instance().difficultyStage, BattleDifficulty::NORMAL);
}

// All rows run on the same player, so each sets clear and level anew and opens the lobby again.
// The last row shows the split: with VERY_HARD cleared at level 1 both locks are on, yet VERY_HARD
// is the difficulty chosen.
TEST_F(BattleLobbyTest, LocksFollowClearsAndLevelButTheDefaultOnlyClears) {
  struct Case {
    BattleDifficulty cleared;
    int level;
    bool hardLocked;
    bool veryHardLocked;
  };
  for (const Case& row : {Case{BattleDifficulty::NORMAL, 99, false, true},
                          Case{BattleDifficulty::HARD, 99, false, false},
                          Case{BattleDifficulty::VERY_HARD, 1, true, true}}) {
    UserInfoManager::Instance().AddStageClearInfo(1, row.cleared);
    UserInfoManager::Instance().Level = row.level;
    OpenLobby();
    EXPECT_EQ(Scene::Find("Hard")->FindChild("lock")->IsActive(), row.hardLocked);
    EXPECT_EQ(Scene::Find("VeryHard")->FindChild("lock")->IsActive(), row.veryHardLocked);
    EXPECT_EQ(BattleLobbySceneManager::Instance().difficultyStage, row.cleared);
  }
}

TEST_F(BattleLobbyTest, ATicketClearAfterARaidIsAStageBattle) {
  ClearStageAt(BattleDifficulty::NORMAL);
  // A raid's set-up is left behind on purpose, so that the STAGE type read at the end shows that
  // the ticket clear does not go on with the old one.
  BattleDataController::Instance().CreateBattleSettingData(Define::BattleType::RAID);
  OpenLobby();
  Play(
      "tap ClearTicketButton\n"
      "until text \"クリアパスは夢の国フリーパスを買うともらえるゾ\"\n"
      "keep-tapping DefaultOk/Ok until not dialog DefaultOk");

  // The ticket arrives while the lobby is open, and the profile load within SetRecord makes it
  // known there. The clear then spends it, from 1 down to 0.
  SetRecord(UserKey::kClearTicket, 1);
  Play("tap ClearTicketButton\nwait 1\ntap DefaultYesNo/Yes");
  // Held by reference, so that the condition below sees the result as soon as it is stored.
  const auto& result = GlobalSceneDataManager::Instance().battleResultData;
  ASSERT_TRUE(RunUntil([&] { return result.has_value(); }));
  EXPECT_EQ(result->stage_id, 1);
  EXPECT_EQ(UserInfoManager::Instance().ClearTicket, 0);
  EXPECT_EQ(BattleDataController::Instance().GetBattleType(), Define::BattleType::STAGE);
}

TEST_F(BattleLobbyTest, PagingToATeamEquipsItAndAnEmptyOneIsRefused) {
  UserInfoManager& user = UserInfoManager::Instance();
  while (user.GetMyTeamCount() > 1) user.RemoveMyTeam(user.GetMyTeam(1));
  // Exactly two teams remain, the first one kept by the loop and this empty one, which is why
  // GroupButtons/3 cannot be tapped and GroupButtons/2 leads to index 1.
  user.AddMyTeam(std::make_shared<PlayerTeamData>());
  OpenLobby();
  Play("tap TeamButton\nwait 1\nexpect not tappable GroupButtons/3\ntap GroupButtons/2\nwait 1");
  EXPECT_EQ(user.currentEquipTeamIndex, 1);

  for (const std::string button : {"StartButton", "BackButton"}) {
    Play("tap " + button +
         "\nuntil text \"グループを編成してね\"\n"
         "keep-tapping DefaultOk/Ok until not dialog DefaultOk");
  }
  Play("tap GroupButtons/1\nwait 1\ntap StartButton");
  AwaitSendOff();
}

// Paging equips the team, which the helper tabs then hide but do not change.
TEST_F(BattleLobbyTest, AnEmptyTeamIsRefusedBehindTheHelperTabs) {
  UserInfoManager& user = UserInfoManager::Instance();
  user.AddMyTeam(std::make_shared<PlayerTeamData>());
  OpenLobby();
  // The buttons count from 1 and the new team is the last, so the team count is also its button's
  // number.
  Play("tap TeamButton\nwait 1\ntap GroupButtons/" + std::to_string(user.GetMyTeamCount()) +
       "\nwait 1\ntap FriendButton\nwait 1");
  for (const std::string button : {"StartButton", "BackButton"}) {
    Play("tap " + button +
         "\nuntil text \"グループを編成してね\"\n"
         "keep-tapping DefaultOk/Ok until not dialog DefaultOk");
  }
  Play("wait 1\nexpect scene BattleLobby");
  EXPECT_EQ(CountSent("stage_battle_start"), 0);
}

// The chooser is spawned without the lobby scene. Its buttons count from 1 and
// currentEquipTeamIndex from 0, so button 2 equips index 1.
TEST_F(BattleLobbyTest, TheCompactChooserEquipsAndSavesTeams) {
  UserInfoManager& user = UserInfoManager::Instance();
  const TeamDataPtr team = user.GetMyTeam();
  user.AddMyTeam(std::make_shared<PlayerTeamData>());
  const auto chooser = Spawn(R"(<ui><object>
      <BattleTeamSelectPanel cengerGrid_="Grid" teamprefab="Lobby/TeamRow" teamSettingPanelPrefab_="Team/TeamSettingPanel"/>
      <object><UIPanel size="520 140"/><UIScrollView movement="horizontal"/>
        <grid cell="520 140"><UICenterOnChild/></grid>
      </object></object></ui>)")
                           ->GetInChildren<BattleTeamSelectPanel>();
  RunFrames(2);
  chooser->OnGroupSelectButton(2);
  EXPECT_EQ(user.currentEquipTeamIndex, 1);
  chooser->OnGroupSelectButton(1);
  RunSeconds(1);

  const UnitDataPtr leader = team->GetUnit(team->GetLeaderSlot(true));
  // Only the third place of the five is filled, and the same slot 2 is named as the leader's.
  // Button 1 was pressed before, so the change goes to team 0.
  chooser->OnCallbackByTeamSettingPanel({nullptr, nullptr, leader, nullptr, nullptr}, 2);
  RunSeconds(1);
  // Reading the profile again from the server makes the checks below prove that the team was
  // saved, not just changed in memory.
  LoadProfile();
  EXPECT_EQ(user.GetMyTeam(0)->GetUnit(2)->UniqueID, leader->UniqueID);
  EXPECT_EQ(user.GetMyTeam(0)->leaderSlotIndex, 2);
}
