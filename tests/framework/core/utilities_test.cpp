// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/core/json_common_methods.h"
#include "framework/core/zeto_util.h"
#include "framework/ui/floating_element.h"
#include "framework/ui/ui_spawn_manager.h"
#include "network/shared/string_message.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/text/format.h"
#include "support/engine_test.h"

using Utilities = EngineTest;

TEST_F(Utilities, UnitIdsAndSpriteNamesHaveTheirBounds) {
  // The lower bounds are exclusive: 100000 is no tower unit and 100001 is one. For enemies 10000
  // is out, while 10001 and 99999 are in.
  EXPECT_FALSE(ZetoUtil::IsTowerUnit(100000));
  EXPECT_TRUE(ZetoUtil::IsTowerUnit(100001));
  EXPECT_FALSE(ZetoUtil::IsEnemyUnit(10000));
  EXPECT_TRUE(ZetoUtil::IsEnemyUnit(10001));
  EXPECT_TRUE(ZetoUtil::IsEnemyUnit(99999));
  // One below and one above the types 1 and 6, which have names; outside them the result is an
  // empty name and no error.
  for (const int outside : {0, 7}) {
    EXPECT_EQ(ZetoUtil::GetUnitTypeSpriteName(outside), "");
    EXPECT_EQ(ZetoUtil::GetUnitTypeBIGSpriteName(outside), "");
  }
  // The number in the sprite's name is not the type's own: type 1 gives "type4" and type 6 gives
  // "type1_big". Items are mapped too, 5 becoming "battle_item_2".
  EXPECT_EQ(ZetoUtil::GetUnitTypeSpriteName(1), "type4");
  EXPECT_EQ(ZetoUtil::GetUnitTypeBIGSpriteName(6), "type1_big");
  EXPECT_EQ(ZetoUtil::GetItemIdConvertSpriteName(5), "battle_item_2");
  EXPECT_EQ(ZetoUtil::GetItemIdConvertSpriteName(6), "");
}

TEST_F(Utilities, TheSearchLooksAtTheTargetBeforeItsChildren) {
  // "Box" occurs twice, one inside the other, so the checks compare addresses; the name alone
  // would not show which was found.
  const auto tree = Spawn(R"(<object><object name="Box"><object name="Inner"><object name="Box"/>
      </object><object name="Boxes"/></object></object>)");
  SceneObject& box = *tree->FindChild("Box");
  EXPECT_EQ(&*ZetoUtil::GetChildTransformResursive(box, "Box"), &box);
  // "Boxe" is a part of "Boxes" but not of "Box", so this search has to pass the target itself and
  // go on into its children.
  EXPECT_EQ(ZetoUtil::GetChildTransformResursiveContains(box, "Boxe")->Name(), "Boxes");
  EXPECT_EQ(&*ZetoUtil::GetChildTransformResursive(*tree, "Box"), &box);
  EXPECT_FALSE(ZetoUtil::GetChildTransformResursive(box, "Lid"));
}

TEST_F(Utilities, SpawnFilesAreCountedUpToTheFirstGap) {
  for (const int number : {1, 2, 4}) {
    ReplaceFile(DataFolder() / fmt::format("EnemiesSpawnInfo{}.json", number), "{}");
  }
  // Number 3 is absent, so counting stops at 2 although file 4 exists.
  EXPECT_EQ(JsonCommonMethods::Instance().CountStagesDirectory(DataFolder().string() + "/"), 2);
}

TEST_F(Utilities, MessagesStandAsWritten) {
  using namespace Define::StringMessage;
  // Minutes and seconds are filled up to two digits, as 5 becomes 05, but the hours stand as they
  // are.
  EXPECT_EQ(FormatText(FULL_TIME, 3, 5, 7), "3時間05分07秒");
  EXPECT_EQ(FormatText(FULL_TIME, 12, 45, 30), "12時間45分30秒");
  EXPECT_STREQ(ERR_NICKNAME_LENGTH, "名前は２～１０字で入れられるゾ");
  EXPECT_STREQ(NOT_ENOUGH_COIN, "夢の欠片が足りないゾ。夢の欠片の交換をする?");
  EXPECT_STREQ(RECV_SEAL_REWAD_MISSION, "夢の石を{0}個ゲットしたゾ！！");
  EXPECT_STREQ(PUSH_NOTIFICATION_TITLE, "");
}

TEST_F(Utilities, AFlowTextGrowsTwelveTimesAndComesBackFromThePoolAsNew) {
  Spawn(R"(<object><object tag="MainCamera"><Camera/></object>
      <ui><UISpawnManager parentPanel="." flowTextLabel="Common/FlowText"
          criticalFlowTextLabel="Common/CriticalText" normalTextLabel="Common/FloatingText"
          guagebarPrefab="Common/FloatingText"/></ui></object>)");
  UISpawnManager& spawner = UISpawnManager::Instance();
  spawner.CriticalLabelSpawn(Vec3(0), "0");
  const Ref<FlowText> text = spawner.uiList.back()->Get<FlowText>();
  // The text "0" set at the spawn has already grown the label by one step of 1.05; dividing by it
  // gives the size before any growth.
  const float spawned = text->Size().x / 1.05f;
  // Nineteen changes follow the one at the spawn, twenty in all, yet the size stops at 1.05 to the
  // twelfth power, about 1.8 times the start.
  for (int change = 1; change < 20; ++change) text->SetText(std::to_string(change));
  EXPECT_NEAR(text->Size().x, spawned * std::pow(1.05f, 12.0f), 1e-4);

  // A depth that no fresh text has, so the 13 found below shows that the pool set it anew.
  text->SetDepth(40);
  RunSeconds(1.1);
  // The reference still holds after the text has run out, so its object was put away and not
  // destroyed.
  EXPECT_FALSE(text->Owner().IsActive());
  spawner.CriticalLabelSpawn(Vec3(0), "1");
  ASSERT_EQ(spawner.uiList.size(), 1u);
  EXPECT_EQ(text->GetDepth(), 13);
  EXPECT_EQ(text->MyColor().a, 1);
  // One step above the start again: the growth count was cleared as well, or the reused text would
  // begin where it had stopped.
  EXPECT_NEAR(text->Size().x, spawned * 1.05f, 1e-4);
}
