// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/core/scene_manager.h"
#include "framework/player/user_info_manager.h"
#include "network/client/network_processer.h"
#include "network/records/player_records.h"
#include "platform/ui/content_bounds.h"
#include "platform/ui/ui_rect.h"
#include "rules/player/player_function.h"
#include "startup/lobby_test.h"
#include "startup/tutorial/tutorial_manager.h"

namespace {

class TutorialTest : public LobbyTest {
 protected:
  void EnterLobbyAt(int storedStep) {
    Play("record tutorial_step " + std::to_string(storedStep));
    User().TutorialStep = storedStep;
    Reopen();
  }

  // The server takes the step, but the tutorial never hears of it.
  void LoseAnswerTo(int step) {
    EXPECT_TRUE(Await(NetworkProcesser::Request<APIProgressTutorialStepRes>(
        APICommand::PROGRESS_TUTORIAL_STEP, APIProgressTutorialStepReq{{}, step},
        PlayerFunction::progress_tutorial_step)));
  }

  void Skip() {
    Play("tap SkipTutorial\nkeep-tapping DefaultYesNo/Yes until not object Speech\nwait 2");
  }

  void ExpectEveryRewardOnce() {
    const UserInfoManager& user = UserInfoManager::Instance();
    EXPECT_TRUE(user.IsTutorialOver());
    EXPECT_EQ(user.GetAllUnitList().size(), 2);
    EXPECT_EQ(user.GetItemCount(static_cast<int>(Define::SkillItemIndex::METEO)), 1);
    EXPECT_EQ(user.TotalCoin(), 1000);
    EXPECT_EQ(user.TotalSeal(), 330);
  }
};

// 36 is what a skip leaves that was cut off after its second rung.
TEST_F(TutorialTest, TheLobbyGoesOnFromEveryStoredStep) {
  const std::pair<int, int> restarts[] = {{0, 1},   {21, 22}, {35, 36}, {36, 36},
                                          {54, 55}, {67, 74}, {75, 76}, {79, 84}};
  for (const auto& [stored, step] : restarts) {
    EnterLobbyAt(stored);
    EXPECT_EQ(TutorialManager::Instance().Step(), step);
  }
}

// Step 76 speaks of the draw button at the foot of the lobby, where the bubble stands; step 84
// names nothing.
TEST_F(TutorialTest, TheBubbleStandsClearOfTheControlThatItSpeaksOf) {
  const std::pair<int, bool> speeches[] = {{75, true}, {79, false}};
  for (const auto& [stored, raised] : speeches) {
    EnterLobbyAt(stored);
    Play("until tappable Speech\nwait 0.5");
    const float bubble = Scene::Find("Bubble")->Position().y;
    EXPECT_EQ(bubble > Scene::Find("Speech")->Position().y, raised) << stored;
    if (raised) EXPECT_GT(bubble, Scene::FindByTag("lobbyGacha")->Position().y);
  }
}

// What the guide shows in a speech: the bubble and what stands on it or hangs from it.
std::vector<Rect> GuideBounds() {
  const Ref<SceneObject> bubble = Scene::Find("Bubble");
  std::vector<Rect> boxes{UIRect::On(*bubble)->WorldBounds()};
  for (const Ref<SceneObject>& part : bubble->Children()) {
    const Ref<UIRect> rect = UIRect::On(*part);
    if (part->IsActive() && rect) boxes.push_back(rect->WorldBounds());
  }
  return boxes;
}

// Step 76 speaks of the draw button at the foot of the lobby; step 63 of the level row and of the
// price that raises it, which stand above and below the middle of the power-up screen.
TEST_F(TutorialTest, TheGuideCoversNothingOfWhatItsSpeechSpeaksOf) {
  struct Speech {
    int stored;
    std::string text;
    std::string tag;
  };
  const Speech speeches[] = {{75, "夢の石があれば", "lobbyGacha"},
                             {54, "夢の欠片を使うと", "combineLevel"}};
  for (const auto& [stored, text, tag] : speeches) {
    EnterLobbyAt(stored);
    Play("keep-tapping Speech Hole until text \"" + text + "\" 400\nwait 0.5");
    const auto subjects = Scene::FindAllByTag(tag);
    ASSERT_FALSE(subjects.empty()) << tag;
    for (const Ref<SceneObject>& subject : subjects) {
      const Rect shown = subject->LocalToWorld() * ContentBoundsOf(*subject).value();
      for (const Rect& guide : GuideBounds()) EXPECT_FALSE(guide.Overlaps(shown)) << text;
    }
  }
}

TEST_F(TutorialTest, ASkipPutsEveryRewardIntoTheProfile) {
  EnterLobbyAt(0);
  Skip();
  ExpectEveryRewardOnce();
}

TEST_F(TutorialTest, ASkipWhoseAnswersWereLostEndsWithTheSameRewards) {
  EnterLobbyAt(0);
  for (const int rung : {21, 36, 54, 75, 79, 85}) LoseAnswerTo(rung);
  Skip();
  ExpectEveryRewardOnce();
}

TEST_F(TutorialTest, ALostAnswerToTheLastRewardStillEndsIt) {
  EnterLobbyAt(79);
  LoseAnswerTo(85);
  Play("keep-tapping Speech RewardOk until tappable AreaButton");
  EXPECT_TRUE(UserInfoManager::Instance().IsTutorialOver());
  EXPECT_EQ(UserInfoManager::Instance().TotalSeal(), 300);
}

}  // namespace
