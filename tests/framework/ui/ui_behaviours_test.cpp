#include "framework/ui/floating_element.h"
#include "framework/ui/ui_spawn_manager.h"
#include "platform/device/device_info.h"
#include "platform/ui/ui_root.h"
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
  const Ref<FlowText> text = spawner.uiList.back()->Get<FlowText>();

  target->SetLocalPosition(Vec2(-1, 0));
  RunSeconds(0.85);
  EXPECT_NEAR(gauge->Position().x, -64, 0.01);
  EXPECT_NEAR(text->MyColor().a, 0.5, 0.01);
  EXPECT_FLOAT_EQ(text->Size().x, 1.05f);

  target->Destroy();
  RunSeconds(0.2);
  EXPECT_FALSE(gauge->IsActive());
  EXPECT_FALSE(text->Owner().IsActive());
  EXPECT_EQ(text->MyColor().a, 1);
}

TEST_F(UiBehaviours, WidgetsKeepClearOfANotch) {
  device::SetSafeArea(Rect{40, 20, 1096, 620});
  const auto root = Spawn(R"(<ui>
      <box name="Adjusted" stretch="0 screen"><SafeAreaAdjuster m_IsIgnoreTop="true"/></box>
      <box name="Watching" stretch="0 screen"><SafeAreaWidget/></box></ui>)");
  const auto bounds = [&](const char* name) {
    return UIRect::On(*root->FindChild(name))->WorldBounds();
  };
  RunFrames(2);
  EXPECT_EQ(bounds("Adjusted"), (Rect{-528, -300, 1056, 620}));
  EXPECT_EQ(bounds("Watching"), (Rect{-528, -320, 1096, 640}));

  device::SetSafeArea(Rect{0, 0, 1096, 640});
  RunFrames(2);
  EXPECT_EQ(bounds("Watching"), (Rect{-568, -320, 1096, 640}));
}

TEST_F(UiBehaviours, ASquarerScreenShowsMoreHeight) {
  for (const auto& [width, height] : {std::pair(1399, 720), {1400, 800}, {1610, 640}}) {
    engine_->Resize(width, 1000);
    EXPECT_EQ(Spawn("<ui><AutoConvertUIRootSizeForIPAD/></ui>")->Get<UIRoot>()->referenceHeight,
              height);
  }
}
