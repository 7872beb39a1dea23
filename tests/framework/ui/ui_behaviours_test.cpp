// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/ui/button_helpers.h"
#include "framework/ui/floating_element.h"
#include "framework/ui/ui_spawn_manager.h"
#include "platform/device/device_info.h"
#include "platform/render/collider.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_center_on_child.h"
#include "platform/ui/ui_panel.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/ui_scroll_view.h"
#include "support/engine_test.h"

using UiBehaviours = EngineTest;

TEST_F(UiBehaviours, FloatingLabelsFollowFadeAndGoBackToThePool) {
  const auto scene = Spawn(R"(<object>
      <object tag="MainCamera"><Camera/></object>
      <object name="Target" at="1 2"/>
      <ui><UISpawnManager parentPanel="." flowTextLabel="Common/FlowText"
          criticalFlowTextLabel="Common/CriticalText" normalTextLabel="Common/FloatingText"
          guagebarPrefab="Common/FloatingText"/></ui></object>)");
  const Ref<SceneObject> target = scene->FindChild("Target");
  UISpawnManager& spawner = UISpawnManager::Instance();
  const Ref<SceneObject> gauge = spawner.GuageBarSpawn(target);
  spawner.FlowTextSpawn(target, "12", Color::White());
  // The newest label is the last in uiList, so it has to be fetched before anything else is
  // spawned.
  const Ref<FlowText> text = spawner.uiList.back()->Get<FlowText>();

  target->SetLocalPosition(Vec2(-1, 0));
  RunSeconds(0.85);
  // One world unit is 64 UI units here, so the target's x of -1 puts the gauge at -64.
  EXPECT_NEAR(gauge->Position().x, -64, 0.01);
  EXPECT_NEAR(text->MyColor().a, 0.5, 0.01);
  EXPECT_FLOAT_EQ(text->Size().x, 1.05f);

  // The gauge must go with its target. The text is gone after 1.05 seconds in all, and its alpha
  // is back at 1, since a pooled label that stayed faded would be faint at its next use.
  target->Destroy();
  RunSeconds(0.2);
  EXPECT_FALSE(gauge->IsActive());
  EXPECT_FALSE(text->Owner().IsActive());
  EXPECT_EQ(text->MyColor().a, 1);
}

TEST_F(UiBehaviours, WidgetsKeepClearOfANotch) {
  // The screen is 1136 by 640, so this area leaves out 40 units at the left and 20 at the low end
  // of y. UI bounds count from the middle, where the full screen starts at -568, -320.
  device::SetSafeArea(Rect{40, 20, 1096, 620});
  const auto root = Spawn(R"(<ui>
      <box name="Adjusted" stretch="0 screen"><SafeAreaAdjuster m_IsIgnoreTop="true"/></box>
      <box name="Watching" stretch="0 screen"><SafeAreaWidget/></box></ui>)");
  const auto bounds = [&](const char* name) {
    return UIRect::On(*root->FindChild(name))->WorldBounds();
  };
  RunFrames(2);
  // The left inset is mirrored to the right, 1136 - 2 * 40 = 1056, and the low y edge moves up by
  // 20 to -300.
  EXPECT_EQ(bounds("Adjusted"), (Rect{-528, -300, 1056, 620}));
  // This widget follows the safe area in x alone and does not mirror the inset: it starts at -568
  // + 40 = -528, is 1096 wide, and keeps the full height of 640.
  EXPECT_EQ(bounds("Watching"), (Rect{-528, -320, 1096, 640}));

  // The area changes while the widget lives, now with the gap on the right, so the left edge must
  // return to -568.
  device::SetSafeArea(Rect{0, 0, 1096, 640});
  RunFrames(2);
  EXPECT_EQ(bounds("Watching"), (Rect{-568, -320, 1096, 640}));
}

TEST_F(UiBehaviours, ASquarerScreenShowsMoreHeight) {
  // With a height of 1000 the width is the aspect ratio in thousandths. The step lies at 1.4,
  // which itself already gets 800. No frame runs before the check, so the height must be set
  // during the spawn.
  for (const auto& [width, height] : {std::pair(1399, 720), {1400, 800}, {1610, 640}}) {
    engine_->Resize(width, 1000);
    EXPECT_EQ(Spawn("<ui><AutoConvertUIRootSizeForIPAD/></ui>")->Get<UIRoot>()->referenceHeight,
              height);
  }
}

TEST_F(UiBehaviours, ALogoNarrowsOnlyOnScreensWiderThanCinema) {
  // The narrowing is not steady: a ratio of 2.17 gives 450, 2.2 has the full 500 again, and 2.3
  // gives 360.
  const std::pair<int, float> widths[] = {{2150, 500}, {2170, 450}, {2200, 500}, {2300, 360}};
  for (const auto& [width, logo] : widths) {
    engine_->Resize(width, 1000);
    const auto root =
        Spawn(R"(<ui><box name="Logo" size="500 100"><FixedLogoSizeForCinemaScope/></box></ui>)");
    RunFrames(1);
    EXPECT_EQ(root->FindChild("Logo")->Get<UIWidget>()->Width(), logo) << width;
  }
  for (const auto& [width, scale] : {std::pair(1399, 0.76f), {1400, 1.0f}}) {
    engine_->Resize(width, 1000);
    const auto root = Spawn(R"(<ui><box name="Icon" size="100 100"><AutoConvertUIWidgetSizeForIPAD/>
        </box></ui>)");
    EXPECT_FLOAT_EQ(root->FindChild("Icon")->LocalScale().x, scale) << width;
    EXPECT_FLOAT_EQ(root->FindChild("Icon")->LocalScale().z, 1) << width;
  }
}

TEST_F(UiBehaviours, FittersFollowAWindowThatChangesItsShape) {
  struct Fitted {
    int width, height;
    float referenceHeight, logoWidth, iconScale;
  };
  // The ratios are about 1.78, 1.33 and 2.37, so the second shape changes the root and the icon
  // and the third the logo. The first shape comes back at the end to show that nothing sticks.
  constexpr Fitted kShapes[] = {{1136, 640, 640, 500, 1},
                                {1024, 768, 720, 500, 0.76f},
                                {2560, 1080, 640, 360, 1},
                                {1136, 640, 640, 500, 1}};
  engine_->Resize(kShapes[0].width, kShapes[0].height);
  // Spawned once and kept through all shapes, so the fitters have to react to a resize and not
  // just to their start.
  const auto root = Spawn(R"(<ui><AutoConvertUIRootSizeForIPAD/>
      <box name="Backdrop"><AutoFitScreen/></box>
      <box name="Logo" size="500 100"><FixedLogoSizeForCinemaScope/></box>
      <box name="Icon" size="100 100"><AutoConvertUIWidgetSizeForIPAD/></box></ui>)");
  for (const Fitted& shape : kShapes) {
    engine_->Resize(shape.width, shape.height);
    RunFrames(1);
    EXPECT_EQ(root->Get<UIRoot>()->referenceHeight, shape.referenceHeight) << shape.width;
    // The backdrop takes the window's pixels, not the root's units: 1024 by 768 on a root that is
    // 720 high.
    EXPECT_EQ(root->FindChild("Backdrop")->Get<UIWidget>()->Size(),
              Vec2(shape.width, shape.height));
    EXPECT_EQ(root->FindChild("Logo")->Get<UIWidget>()->Width(), shape.logoWidth) << shape.width;
    EXPECT_FLOAT_EQ(root->FindChild("Icon")->LocalScale().x, shape.iconScale) << shape.width;
  }
}

TEST_F(UiBehaviours, ArrowsShowOnlyWhileThereIsAPageThatWay) {
  const auto root = Spawn(R"(<ui>
      <object name="Pager"><UIPanel size="300 200"/><UIScrollView movement="horizontal"/>
        <grid name="Pages" cell="300 0"><UICenterOnChild/>
          <box name="P1" size="300 200"/><box name="P2" size="300 200"/><box name="P3" size="300 200"/>
        </grid></object>
      <sprite name="Left" sprite="UI/theme#handle" size="60" at="-200 0"><UIButton/>
        <ScrollArrowButton grid_="Pages" scrollView_="Pager" dir="LEFT"/></sprite>
      <sprite name="Right" sprite="UI/theme#handle" size="60" at="200 0"><UIButton/>
        <ScrollArrowButton grid_="Pages" scrollView_="Pager" dir="RIGHT"/></sprite></ui>)");
  const auto arrow = [&](const char* name) { return root->FindChild(name); };
  // Takes the collider as the arrow's state and checks that the button and the alpha agree with
  // it: 0.5 for an arrow that can be tapped, 0 for a hidden one.
  const auto shown = [&](const char* name) {
    const bool taps = arrow(name)->Get<Collider>()->IsEnabled();
    EXPECT_EQ(arrow(name)->Get<UIButton>()->IsEnabled(), taps) << name;
    EXPECT_EQ(arrow(name)->Get<UIWidget>()->Alpha(), taps ? 0.5f : 0) << name;
    return taps;
  };
  const auto click = [&](const char* name) {
    // Calls the handler directly, past the collider, so that a click on a hidden arrow can be
    // tried as well.
    arrow(name)->Get<ScrollArrowButton>()->OnClick();
    RunSeconds(1);
  };
  const auto centred = [&] {
    return root->FindDescendant("Pages")->Get<UICenterOnChild>()->CenteredIndex();
  };
  RunSeconds(0.5);
  EXPECT_FALSE(shown("Left"));
  EXPECT_TRUE(shown("Right"));
  // What else fades the arrow keeps its say while the arrow's state stays.
  arrow("Right")->Get<UIWidget>()->SetAlpha(1);
  RunFrames(2);
  EXPECT_EQ(arrow("Right")->Get<UIWidget>()->Alpha(), 1);
  arrow("Right")->Get<UIWidget>()->SetAlpha(0.5f);

  click("Right");
  click("Right");
  EXPECT_EQ(centred(), 2);
  EXPECT_TRUE(shown("Left"));
  EXPECT_FALSE(shown("Right"));
  click("Right");  // the last page stays as it is
  EXPECT_EQ(centred(), 2);

  // A view that already stands at the far end takes no step there, whatever page it centred.
  const Ref<UIScrollView> view = root->FindChild("Pager")->Get<UIScrollView>();
  click("Left");
  EXPECT_EQ(centred(), 1);
  // Pages are 300 wide, so the third stands at -2 * 300 = -600 and the first at 0. Setting the
  // offset leaves page 1 as the centred one, and a step wrongly taken would show as 2 or 0.
  for (const auto& [name, offset] : {std::pair{"Right", -600.0f}, {"Left", 0.0f}}) {
    view->SetOffset(Vec2(offset, 0));
    arrow(name)->Get<ScrollArrowButton>()->OnClick();
    EXPECT_EQ(centred(), 1) << name;
  }
}

TEST_F(UiBehaviours, AScrollWindowIsJustNarrowerThanAScreenOfTheReferenceHeight) {
  const std::pair<int, int> shapes[] = {{1136, 640}, {1024, 768}, {2560, 1080}};
  for (const auto& [width, height] : shapes) {
    engine_->Resize(width, height);
    const auto root = Spawn(R"(<ui><object name="View"><UIPanel size="300 200"/>
        <AutoScrollPanelFixToScreenWidth/></object></ui>)");
    RunFrames(1);
    UIPanel& panel = *root->FindChild("View")->Get<UIPanel>();
    // The screen's width in units of a 640 high screen, less half a percent: 1024 by 768 gives
    // 853.3 * 0.995, about 849.1.
    const float expected = 640.0f / static_cast<float>(height) * static_cast<float>(width) * 0.995f;
    EXPECT_FLOAT_EQ(panel.Width(), expected) << width << "x" << height;
    EXPECT_EQ(panel.Height(), 200);
    // A width changed from elsewhere is put right within a frame, so it is not fitted just once at
    // the start.
    panel.SetWidth(10);
    RunFrames(1);
    EXPECT_FLOAT_EQ(panel.Width(), expected) << width << "x" << height;
  }
}
