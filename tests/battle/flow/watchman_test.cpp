#include <gmock/gmock.h>

#include <set>

#include "battle/flow/hurry_up_controller.h"
#include "framework/player/user_info_manager.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/ui_progress_bar.h"
#include "support/battle_test.h"
#include "support/test_names.h"

namespace {

Rect OnScreen(const Renderer& part) {
  return Camera::Showing(part.Owner())->WorldToScreen() * part.WorldBounds();
}

// A battle with every item and a helper, so that the whole row at the top shows, at one size.
class WatchmanTest : public BattleTest, public testing::WithParamInterface<const char*> {
 protected:
  WatchmanTest() {
    for (int item = 1; item <= 5; ++item) UserInfoManager::Instance().SetItemsUser(item, 1);
    helper_ = std::make_shared<FriendTeamData>();
    status_.tower_hp = 1'000'000;
    waves_.enemyTowerMaxHP_ = 1'000'000;
  }

  // The towers' bars and the buttons at the top of the screen.
  static std::vector<std::pair<std::string, Rect>> Kept() {
    std::vector<std::pair<std::string, Rect>> kept;
    for (const Ref<UIProgressBar>& bar : Scene::FindAll<UIProgressBar>())
      if (bar->Owner().Name().starts_with("GaugeBar"))
        kept.emplace_back("a bar", OnScreen(*UIRect::On(bar->Owner())));
    for (const Ref<SceneObject>& button : Scene::Find("TopButtonList")->Children())
      if (button->IsActive()) kept.emplace_back(button->Name(), OnScreen(*UIRect::On(*button)));
    return kept;
  }

  // What the watchman covers in this frame.
  void LookAtTheWatchman() {
    const Ref<HurryUpController> watchman = Scene::FindFirst<HurryUpController>();
    if (!watchman) return;
    for (const Ref<SpriteRenderer>& part : watchman->Owner().GetAllInChildren<SpriteRenderer>()) {
      if (!part->Owner().IsActive() || !part->sprite) continue;
      for (const auto& [name, box] : Kept())
        if (OnScreen(*part).Overlaps(box)) covered_.insert(part->Owner().Name() + " on " + name);
    }
  }

  std::set<std::string> covered_;
};

// From its start above the player's tower, through its call in the middle, to the enemy's tower.
TEST_P(WatchmanTest, TheCallCoversNoTowersBarAndNoButtonAtTheTop) {
  EnterBattle();
  Play(fmt::format("size {}\nuntil object hurryUp 61", GetParam()));
  ASSERT_EQ(Scene::Find("TopButtonList")->Children().size(), 6);
  driver_.afterStep = [this](double) { LookAtTheWatchman(); };
  Play("until object Warning 10\nuntil not object hurryUp 20");
  driver_.afterStep = {};
  EXPECT_THAT(covered_, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Sizes, WatchmanTest, testing::Values("1024x768", "1136x640", "2560x1080"),
                         NameByText());

}  // namespace
