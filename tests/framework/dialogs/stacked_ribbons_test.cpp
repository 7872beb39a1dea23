// SPDX-License-Identifier: GPL-3.0-or-later
// A dialog that opens over another must not half cover the title ribbon or the close button of the
// one beneath: either each hides wholly behind the new dialog, or it stands apart from the new
// one's ribbon and close button.

#include "framework/core/scene_manager.h"
#include "framework/dialogs/dialog_manager.h"
#include "platform/engine/scene.h"
#include "platform/render/view.h"
#include "support/player_test.h"
#include "support/test_names.h"

namespace {

using enum Define::SceneIndex;

// A dialog opened over what `lower` opens, as the game opens it.
struct Stack {
  const char* what;
  Define::SceneIndex scene;
  const char* lower;  // a dialog's name, or the driver's steps that open a panel
  const char* upper;
};

constexpr Stack kStacks[] = {
    {"the menu's spare stamina", LOBBY_SCENE, "tap MenuButton\nwait 1", "LivesPanel"},
    {"the menu's options", LOBBY_SCENE, "tap MenuButton\nwait 1", "OptionDlg"},
    {"the menu's gift box", LOBBY_SCENE, "tap MenuButton\nwait 1", "GiftBoxPopupPanel"},
    {"the menu's shop", LOBBY_SCENE, "tap MenuButton\nwait 1", "ShopDlg"},
    {"the options' transfer", LOBBY_SCENE, "OptionDlg", "MigrationInputDlg"},
    {"the options' transfer code", LOBBY_SCENE, "OptionDlg", "MigrationGetDlg"},
    {"the options' news", LOBBY_SCENE, "OptionDlg", "NewsPopupPanel"},
    {"the options' help", LOBBY_SCENE, "OptionDlg", "FAQDlg"},
    {"the options' support", LOBBY_SCENE, "OptionDlg", "SupportDlg"},
    {"the title menu's transfer", TITLE_SCENE, "TitleSceneInfomationDlg", "MigrationInputDlg"},
    {"the title menu's support", TITLE_SCENE, "TitleSceneInfomationDlg", "SupportDlg"},
    {"a gift's reward", LOBBY_SCENE, "GiftBoxPopupPanel", "RecvRewardDlg"},
    {"a gift's mail", LOBBY_SCENE, "GiftBoxPopupPanel", "MailDlg"},
    {"a friend's group", LOBBY_SCENE, "FriendListInStageDlg", "FriendTeamInfoDlg"},
    {"a friend's request", LOBBY_SCENE, "FriendTeamInfoDlg", "RequestFriendDlg"},
    {"the shop's payment law", LOBBY_SCENE, "ShopDlg", "PaymentLawDlg"},
    {"the shop's commercial law", LOBBY_SCENE, "ShopDlg", "CommercialLawDlg"},
    {"the options' payment law", LOBBY_SCENE, "OptionDlg", "PaymentLawDlg"},
    {"the options' terms of use", LOBBY_SCENE, "OptionDlg", "TermofUseDlg"},
    {"the options' privacy policy", LOBBY_SCENE, "OptionDlg", "PrivacyPolicyDlg"},
};

void PrintTo(const Stack& stack, std::ostream* out) {
  *out << stack.what;
}

constexpr std::pair<int, int> kSizes[] = {{1136, 640}, {1024, 768}, {2560, 1080}};

// Its box on screen, from the renderer of the object itself.
std::optional<Rect> BoxOf(const SceneObject& object) {
  for (const Seen<Renderer>& seen : SeenRenderers()) {
    if (&seen.visual->Owner() == &object) return seen.ScreenBounds();
  }
  return std::nullopt;
}

// Points spread over a box.
std::vector<Vec2> PointsOf(const Rect& box) {
  std::vector<Vec2> points;
  for (int i = 0; i <= 8; ++i) {
    for (const float down : {0.02f, 0.25f, 0.5f, 0.75f, 0.98f}) {
      points.emplace_back(box.x + box.width * static_cast<float>(i) / 8, box.y + box.height * down);
    }
  }
  return points;
}

class StackedRibbons : public PlayerTest, public testing::WithParamInterface<Stack> {
 protected:
  void Open(const Stack& stack) {
    SceneManager::Instance().LoadScene(stack.scene, false);
    RunSeconds(3);
    DialogManager::Instance().CloseAll(false);
    RunSeconds(0.5);
    const std::string lower = stack.lower;
    Ref<SceneObject> holder;
    if (lower.find(' ') != std::string::npos) {
      Play(lower);
      holder = Scene::Find("Menu");
    } else {
      holder = DialogManager::Instance().AddDialog(lower, "", {}, Dialog::BLACK_MASK);
      RunSeconds(1);
    }
    ASSERT_TRUE(holder);
    lower_ = holder;
    upper_ = DialogManager::Instance().AddDialog(stack.upper, "", {}, Dialog::BLACK_MASK);
    RunSeconds(1);
  }

  Ref<SceneObject> lower_;
  Ref<SceneObject> upper_;
};

// The parts of a dialog that must not peek out half covered: its title ribbon and close button.
constexpr const char* kParts[] = {"Ribbon", "Close"};

TEST_P(StackedRibbons, TheRibbonBeneathHidesOrStandsApart) {
  for (const auto& [width, height] : kSizes) {
    engine_->Resize(width, height);
    Open(GetParam());
    const std::string where = std::to_string(width) + "x" + std::to_string(height);
    const auto window = BoxOf(*upper_->FindChild("Window"));
    ASSERT_TRUE(window) << where;
    std::vector<Rect> upperParts;
    for (const char* part : kParts) {
      if (const Ref<SceneObject> found = upper_->FindDescendant(part)) {
        if (const auto box = BoxOf(*found)) upperParts.push_back(*box);
      }
    }
    ASSERT_FALSE(upperParts.empty()) << where;
    for (const char* part : kParts) {
      const Ref<SceneObject> found = lower_->FindDescendant(part);
      const auto lower = found ? BoxOf(*found) : std::nullopt;
      if (!lower) continue;
      // Points on the part beneath that nothing of the new dialog covers.
      const bool shows = std::ranges::any_of(PointsOf(*lower), [&](Vec2 point) {
        return !window->Contains(point) && std::ranges::none_of(upperParts, [&](const Rect& box) {
          return box.Contains(point);
        });
      });
      const bool touches =
          std::ranges::any_of(upperParts, [&](const Rect& box) { return lower->Overlaps(box); });
      EXPECT_FALSE(shows && touches)
          << where << ": the " << part << " beneath peeks out from under the new ribbon or button";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Dialogs, StackedRibbons, testing::ValuesIn(kStacks), NameByWhat());

}  // namespace
