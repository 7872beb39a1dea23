// SPDX-License-Identifier: GPL-3.0-or-later
// The stat icons of LeaderSkillController.

#include "battle/hud/icon_animation_controller.h"
#include "battle/prefabs/prefab_manager.h"
#include "battle/skills/leader_skill_controller.h"
#include "battle/units/unit.h"
#include "framework/core/zeto_util.h"
#include "platform/engine/template.h"
#include "platform/render/sprite_renderer.h"

// Puts a stat icon on a unit's icon point and takes it off again. Creation gives up on a unit
// without a sprite, since the icon copies its layer and order, and sets leaderSkill before the
// calls that start the animation and its text. Removal keeps no reference: it searches the unit's
// children by name.
Ref<SceneObject> LeaderSkillController::CreateIconSKill(
    Unit& unit, Define::LeaderSkillType leaderSkillReceived) {
  const Ref<SpriteRenderer> body = unit.GetSpriteRenderer();
  if (!body) return nullptr;

  const Ref<SceneObject> icon = Instantiate(PrefabManager::Instance().GetGeneralPrefab("iconStat"),
                                            unit.Owner().FindDescendant("iconPoint"));
  icon->SetLocalScale(sizeIconEffect);
  icon->SetLocalPosition(Vec3(0));
  ZetoUtil::SetChildsLayerOrder(*icon, body->sortingOrder, body->SortingLayer());

  const auto animation = icon->GetInChildren<IconAnimationController>();
  animation->leaderSkill = leaderSkillReceived;
  animation->PlayAnimation();
  animation->SetTextMessages();
  return icon;
}

void LeaderSkillController::DespawnSkillIcon(SceneObject& unit) {
  // Matches part of the name, so an instance whose name has something added is still found. One
  // call removes one icon, and a unit without any is left as it is.
  const Ref<SceneObject> icon = ZetoUtil::GetChildTransformResursiveContains(unit, "iconStat");
  if (icon) icon->Destroy();
}
