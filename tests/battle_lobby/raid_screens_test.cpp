// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle_lobby/battle_lobby_test.h"
#include "battle_lobby/raid/raid_display.h"
#include "battle_lobby/raid/raid_list_popup_item.h"
#include "framework/core/global_scene_data_manager.h"
#include "framework/core/scene_manager.h"
#include "framework/dialogs/dialog_manager.h"
#include "framework/player/user_info_manager.h"
#include "framework/services/backend_auth_service.h"
#include "platform/engine/resources.h"
#include "platform/engine/template.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_sprite.h"
#include "server/functions/raids/raid_board.h"
#include "server/server.h"

using testing::ElementsAre;

namespace {

// A player in front of the raid lists, with bosses put straight onto the server's board.
class RaidScreens : public BattleLobbyTest {
 protected:
  // The own id is kept here because Rival signs in as somebody else for a while, and the board is
  // always written in this player's name.
  RaidScreens() {
    OpenLobby();
    me_ = UserInfoManager::Instance().PlayerId;
  }

  void Put(const std::string& uuid, int raidId, const std::string& finder,
           std::vector<server::Raider> raiders = {}, int seconds = 600) {
    // The end is counted from the server context's time, ten minutes ahead unless the test says
    // otherwise. The finder may be another player than the one acting.
    host_->LocalServer().ActAs(me_, [&](server::Context& context) {
      server::RaidBoard(context).Save({.uuid = uuid,
                                       .raid_id = raidId,
                                       .finder_id = finder,
                                       .hp = 3000,
                                       .ends_at = context.Now().AddSeconds(seconds),
                                       .raiders = raiders});
    });
  }

  // Alters a copy of the raid and saves it whole. The change is handed the server's time, so that
  // it can set moments relative to it.
  void Change(const std::string& uuid, const std::function<void(server::Raid&, DateTime)>& change) {
    host_->LocalServer().ActAs(me_, [&](server::Context& context) {
      const server::RaidBoard board(context);
      server::Raid raid = board.Find(uuid);
      change(raid, context.Now());
      board.Save(raid);
    });
  }

  // Registers another player, and comes back.
  std::string Rival(const std::string& name) {
    const std::string id = SignInAs(name).player_id;
    // The write goes to whoever is signed in, so it has to be finished before the own player signs
    // in again.
    Await(backend::WriteUserData(
        {{UserKey::kNickname, name}, {UserKey::kLevel, "7"}, {UserKey::kProfileUnitId, "2"}}));
    Await(BackendAuthService::Instance().SilentlyAuthenticate());
    return id;
  }

  // Closes what is open first, so that each call builds a new list instead of reading one drawn
  // before the board changed.
  Ref<SceneObject> OpenList() {
    DialogManager::Instance().CloseAll(false);
    const Ref<SceneObject> list = DialogManager::Instance().AddDialog("RaidPopupPanel", "");
    Play("wait 1");
    return list->FindDescendant("Raids");
  }

  // Needs a raid on the board, as there is no portrait to tap without one.
  void OpenRaid() {
    OpenList();
    Play("tap Portrait\nuntil scene RaidScene\nuntil not object Waiting\nwait 1");
  }

  // The text of that label in each row; "-" for a row without it.
  static std::vector<std::string> Column(Ref<SceneObject> grid, std::string_view label) {
    std::vector<std::string> texts;
    for (const Ref<SceneObject>& row : grid->Children()) {
      const Ref<SceneObject> cell = row->FindDescendant(label);
      texts.push_back(cell ? cell->Get<UILabel>()->Text() : "-");
    }
    return texts;
  }

  std::string me_;
};

TEST_F(RaidScreens, TheListPutsOwnFindsFirstAndOnlyOthersLightTheMark) {
  // Fewer than three raids are filled up with rows that have no level: none gives three of them,
  // one raid leaves two, and four raids later give four rows and no filler.
  EXPECT_THAT(Column(OpenList(), "BossLevel"), ElementsAre("-", "-", "-"));

  Put("a", 3, me_);
  EXPECT_THAT(Column(OpenList(), "BossLevel"), ElementsAre("Lv.13", "-", "-"));
  EXPECT_FALSE(UserInfoManager::Instance().isActiveRaid);
  Play("expect tappable Challenge");
  EXPECT_EQ(NetworkProcesser::GetSendInfoCount(), 0) << "a ranking without rows is received too";

  const std::string rival = Rival("ミケ");
  // This player is a raider in both of the rival's raids, which is what the Challenging mark shows
  // further down.
  Put("b", 4, rival, {{.player_id = me_}});
  Put("c", 1, rival, {{.player_id = me_}});
  Put("d", 2, me_);
  const Ref<SceneObject> grid = OpenList();
  // The own raids d and a come before the rival's c and b, although b and c were put on the board
  // before d.
  EXPECT_THAT(Column(grid, "BossLevel"), ElementsAre("Lv.8", "Lv.13", "Lv.5", "Lv.18"));
  EXPECT_THAT(Column(grid, "FinderName"), ElementsAre("あかり", "あかり", "ミケ", "ミケ"));
  EXPECT_FALSE(grid->Child(1)->FindChild("Challenging")->IsActive());
  EXPECT_TRUE(grid->Child(2)->FindChild("Challenging")->IsActive());
  EXPECT_TRUE(UserInfoManager::Instance().isActiveRaid);
}

// The countdown and the boss's hit points share the row's bottom line, the largest boss's at its
// full hour too, with room between them.
TEST_F(RaidScreens, TheCountdownAndTheHitPointsStayApart) {
  constexpr float kGap = 8;
  Put("a", 6, me_, {}, 3600);
  Change("a", [](server::Raid& raid, DateTime) { raid.hp = 400000; });
  const Ref<SceneObject> row = OpenList()->Child(0);
  const Rect time = row->FindDescendant("Time")->Get<UILabel>()->PrintedBounds();
  const Rect hitPoints = row->FindDescendant("HitPoints")->Get<UILabel>()->PrintedBounds();
  EXPECT_EQ(row->FindDescendant("HitPoints")->Get<UILabel>()->Text(), "400000/400000");
  // Measures from the countdown's right edge to the left edge of the hit points; texts that
  // overlap would give a negative number.
  EXPECT_GE(hitPoints.x - time.Right(), kGap);
}

TEST_F(RaidScreens, ABossThatLeavesCannotBeJoinedAndGoesIntoTheHistory) {
  // Ten seconds are enough to open the raid screen with its join button still there, and short
  // enough for the raid to end while the test watches.
  Put("a", 1, me_, {}, 10);
  OpenRaid();
  Play(R"(expect tappable JoinButton
          until object TimeOver
          expect not object JoinButton
          expect text "0時間00分00秒"
          wait 1)");
  EXPECT_THAT(Column(OpenList(), "BossLevel"), ElementsAre("-", "-", "-"));
  Play(R"(tap HistoryButton
          until object RaidRow/TimeOver
          expect not object RaidRow/Time)");
}

TEST_F(RaidScreens, AnotherAttackAndThenTheOwnRestHoldTheJoinBack) {
  std::vector<server::Raider> raiders = {{.player_id = me_, .score = 1500}};
  // The rivals score 1000 to 5000, so the own 1500 has its place between 2,000 and 1,000, fifth of
  // six. The list is handed over with the own entry first, so the order on the screen is the
  // ranking's work.
  for (int i = 1; i <= 5; ++i)
    raiders.push_back({.player_id = Rival("ミケ" + std::to_string(i)), .score = i * 1000});
  Put("a", 2, me_, raiders);
  Change("a", [&](server::Raid& raid, DateTime now) {
    // Two holds of different length: the other player's attack lasts 10 seconds and the own rest
    // 20. The screen must therefore show the challenger first, then the rest, and only after that
    // the join button.
    raid.attack = {raiders.back().player_id, "token", now.AddSeconds(10)};
    // This player is already a raider, and the 1,500 in the ranking shows that enrolling again
    // keeps the score.
    raid.Enrol(me_).rejoin_at = now.AddSeconds(20);
  });
  OpenRaid();

  const Ref<SceneObject> ranks = Scene::Find("Ranks");
  EXPECT_THAT(Column(ranks, "Score"),
              ElementsAre("5,000", "4,000", "3,000", "2,000", "1,500", "1,000"));
  EXPECT_EQ(ranks->Child(5)->FindChild("Medal")->Get<UISprite>()->SpriteName(), "36_medal_05");
  Play(R"(expect object Challenger
          expect not object JoinButton
          until object Rejoin
          expect not object Challenger
          expect not object JoinButton
          keep-tapping JoinButton until scene BattleLobby
          keep-tapping BackButton until scene RaidScene
          keep-tapping "ミケ5" until dialog FriendTeamInfoDlg)");
}

TEST_F(RaidScreens, ARefusedRankingIsToldAndForgotten) {
  Put("a", 1, me_);
  OpenRaid();
  // A copy of the raid just opened, with nothing but its id changed to one that the board does not
  // have, so that the server refuses the ranking.
  rows::Raid gone = *GlobalSceneDataManager::Instance().raidInfoData;
  gone.raid_uuid = "gone";
  GlobalSceneDataManager::Instance().raidInfoData = gone;
  SceneManager::Instance().LoadScene(Define::SceneIndex::RAID_SCENE, false);
  Play(R"(until scene RaidScene
          until dialog NetworkErrorDlg
          tap NetworkErrorDlg/Cancel
          wait 1
          expect object Waiting
          expect not object RankRow)");
  // The cancelled request must not stay in the queue, where it would still be waiting after its
  // screen has given up.
  EXPECT_EQ(NetworkProcesser::GetSendInfoCount(), 0);

  // The same refusal once more, now for a single row of the list that is made by hand and asks for
  // the missing raid.
  const Ref<SceneObject> row = Instantiate(Resources().LoadTemplate("Raid/RaidRow"), OpenList());
  row->Get<RaidListPopupItem>()->InitItem(gone);
  Play(R"(until dialog NetworkErrorDlg
          tap NetworkErrorDlg/Cancel
          wait 1)");
  EXPECT_EQ(NetworkProcesser::GetSendInfoCount(), 0);
  // The refusal must not take the row's Challenge button away.
  EXPECT_TRUE(row->FindChild("Challenge")->IsActive());
}

}  // namespace

// Every raid countdown, the list's, the raid screen's and the result's, in one text: whole hours,
// then minutes and seconds of two digits, the fraction dropped.
TEST(RaidCountdown, WritesHoursMinutesAndSecondsAtEveryEdge) {
  // The values stand on both sides of each carry: 59.5 stays at 59 seconds and 60 becomes a
  // minute, 3599 and 3600 do the same for the hour. Hours do not turn into days, so 86400 gives 24
  // hours, and 90061 is 25 times 3600 plus 60 plus 1.
  const std::pair<float, const char*> cases[] = {
      {0, "0時間00分00秒"},     {0.9f, "0時間00分00秒"},   {1, "0時間00分01秒"},
      {59.5f, "0時間00分59秒"}, {60, "0時間01分00秒"},     {3599, "0時間59分59秒"},
      {3600, "1時間00分00秒"},  {86399, "23時間59分59秒"}, {86400, "24時間00分00秒"},
      {90061, "25時間01分01秒"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(CountdownText(seconds), text) << seconds;
}
