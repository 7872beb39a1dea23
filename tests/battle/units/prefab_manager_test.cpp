// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/prefabs/prefab_manager.h"

#include "battle/effects/effect_base.h"
#include "battle/prefabs/battle_asset_paths.h"
#include "battle/prefabs/prefab_manager_for_stage_tool.h"
#include "battle/units/arena_test.h"
#include "battle_lobby/loading/battle_loading_main.h"
#include "platform/render/particles/particle_system.h"

namespace {

using PrefabTest = ArenaTest;

// Opening the arena for unit 29 loads missile 5 and effect 5, but neither missile 1 nor unit 2,
// which that battle does not need.
TEST_F(PrefabTest, ABattleGetsWhatItsUnitsNeedUntilItIsCleared) {
  OpenArena({29});
  PrefabManager& prefabs = PrefabManager::Instance();
  EXPECT_TRUE(prefabs.GetMissilePrefab(5));
  EXPECT_TRUE(prefabs.GetEffectPrefab(5));
  EXPECT_FALSE(prefabs.GetMissilePrefab(1));
  EXPECT_FALSE(prefabs.GetUnitPrefab(2));

  // Clearing the loading screen leaves the prefabs in place for the battle. They go when the
  // manager itself is cleared.
  BattleLoadingMain::Clear();
  EXPECT_TRUE(prefabs.GetMissilePrefab(5));
  prefabs.Clear();
  EXPECT_FALSE(prefabs.GetMissilePrefab(5));
}

TEST_F(PrefabTest, EveryScreenThatAsksForAUnitIsAnsweredAlsoAfterAFailure) {
  PrefabManager& prefabs = PrefabManager::Instance();
  std::vector<std::string> answers;
  const auto ask = [&] {
    prefabs.GetUnitPrefabAsyncLoad(
        2, [&](const auto& units) { answers.push_back(units.at(0)->name); });
  };
  // This request fails without an answer, which is why four requests lead to three answers. It
  // must not block the later ones for the same unit.
  ask();  // not in the catalogue yet

  AssetBundleManager::AddBundleInfo(BattleAssetPaths::UnitPrefab(2), 1);
  ask();
  // Asked again while the first download may still be running, and both callers must be answered.
  ask();
  Play("wait 1");
  prefabs.Clear();
  ask();  // answered at once, from the download cache
  EXPECT_EQ(answers, std::vector<std::string>(3, "unit_2"));
}

TEST_F(PrefabTest, AnEffectIsSortedAboveTheNearerUnitAndForgetsItsTint) {
  OpenArena();
  Unit& far = Send(Folk(), kFox, 5);
  Unit& near = Send(Ink(), kBlot, 20);
  // The far unit has the higher order but the lower layer. The layer decides, so the effect must
  // follow the near unit.
  far.SetDepth(far.Owner(), 500, "Units0");
  near.SetDepth(near.Owner(), 10, "Units2");

  const Ref<EffectBase> effect = EffectBase::Spawn(2, Vec3(0));
  const Ref<ParticleSystem> particles = effect->Get<ParticleSystem>();
  const Color own = particles->startColor;
  effect->positionEffect = EffectBase::PositionEffect::IN_FRONT_OF;
  // The tinted pass comes first, so the second proves that the effect's own colour, read
  // beforehand, returns.
  for (const bool tinted : {true, false}) {
    effect->SetTint(tinted, Color::Black());
    effect->SetUpLayersEffect(far, near);
    EXPECT_EQ(particles->startColor, tinted ? Color::Black() : own);
  }
  EXPECT_EQ(particles->SortingLayer(), "Units2");
  EXPECT_EQ(particles->sortingOrder, near.GetSpriteSortingOrder() + 1);
}

// The cut is made at the first dot of the last path segment, so "a/b.c.d" becomes "a/b". A dot in
// a folder name, or one that begins the name, cuts nothing.
TEST(StageToolPathTest, LosesItsPrefixAndItsExtensions) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {BattleAssetPaths::UnitPrefab(7), "AB/Prefab/Units/unit_7"},
      {"a.b/c", "a.b/c"},
      {"a/b.c.d", "a/b"},
      {".hidden", ".hidden"}};
  for (const auto& [url, path] : cases) {
    EXPECT_EQ(PrefabManagerForStageTool::MakeForLoadResourceUrl(url), path);
  }
}

}  // namespace
