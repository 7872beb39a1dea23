// SPDX-License-Identifier: GPL-3.0-or-later
// The lowered costs that LeaderSkillController shows on the spawn buttons.

#include "battle/flow/battle_data_controller.h"
#include "battle/flow/game_manager.h"
#include "battle/prefabs/prefab_manager.h"
#include "battle/skills/leader_skill_controller.h"
#include "battle/units/unit_manager.h"
#include "framework/catalogue/unit_info_for_battle.h"
#include "platform/engine/template.h"
#include "platform/ui/ui_label.h"

namespace {

// Lays a second price over the costs on the spawn buttons and takes it away again.
// CreateSigenUIEffect pairs the buttons with the player's team by position, hides a button's own
// cost label and hangs a copy of the priceEffect template on the button; DeleteSigenUIEffect
// undoes both. It removes one copy per button, so the two calls have to alternate.
constexpr char kCostLabel[] = "Label";

std::vector<Ref<SceneObject>> SpawnButtons() {
  return Scene::FindByTag("cameraUI")->FindDescendant("BottomButtonList")->Children();
}

void AddPrice(SceneObject& button, const UILabel& ownLabel, int unitId) {
  // The price is read once, here, so the lowered cost must be in the player's unit info before
  // CreateSigenUIEffect runs.
  const auto& stats = GameManager::Instance().GetPlayerUnitManager()->GetUnitInfoList().at(unitId);
  const TemplatePtr original = PrefabManager::Instance().GetGeneralPrefab("priceEffect");
  const auto price = InstantiateAt(original, ownLabel.Owner().Position(), button)->Get<UILabel>();
  price->SetText(std::to_string(stats->GetSigen()));
  price->depth = ownLabel.depth + 1;
}

}  // namespace

void LeaderSkillController::CreateSigenUIEffect() {
  const auto& team = BattleDataController::Instance().GetMyTeamList();
  const std::vector<Ref<SceneObject>> buttons = SpawnButtons();
  for (size_t slot = 0; slot < buttons.size(); ++slot) {
    const Ref<SceneObject> label = buttons[slot]->FindDescendant(kCostLabel);
    if (!label) continue;
    const Ref<UILabel> cost = label->Get<UILabel>();
    if (cost && slot < team.size() && team[slot])
      AddPrice(*buttons[slot], *cost, team[slot]->UnitId);
    // Hidden even for a slot without a team member, which then shows no price at all.
    label->SetActive(false);
  }
}

void LeaderSkillController::DeleteSigenUIEffect() {
  for (const Ref<SceneObject>& button : SpawnButtons()) {
    if (const auto label = button->FindDescendant(kCostLabel)) label->SetActive(true);
    if (const auto price = button->FindChild("priceEffect(Clone)")) price->Destroy();
  }
}
