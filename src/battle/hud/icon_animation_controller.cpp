// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/hud/icon_animation_controller.h"

#include "battle/prefabs/prefab_manager.h"
#include "framework/core/zeto_util.h"
#include "platform/engine/binder.h"
#include "platform/engine/template.h"
#include "platform/render/animation/animator.h"
#include "platform/text/enum_text.h"
#include "platform/ui/ui_grid.h"
#include "platform/ui/ui_widget.h"

namespace {

// Plays a leader skill's icon animation, and puts copies of the cool-down icon over the bottom
// buttons. The copies share one named group, which is how the delete step finds them all again.
constexpr char kGroupName[] = "iconUIGroup";
constexpr Vec3 kIconScale{125};

}  // namespace

void IconAnimationController::PlayAnimation() {
  // The animation states must be named exactly like the enum's values.
  animator->Play(std::string(EnumName(leaderSkill)));
}

void IconAnimationController::SetTextMessages() {
  using enum Define::LeaderSkillType;
  // Relies on the order of the enum: a value inserted between these two is mirrored as well.
  if (leaderSkill < ENEMY_WEAKEN_ATTACK_POWER || leaderSkill > ENEMY_WEAKEN_CRITICAL_HIT) return;
  // Flips the text left to right. A second call would flip it back.
  if (text) text->SetLocalScale(text->LocalScale() * Vec3(-1, 1, 1));
}

void IconAnimationController::CreateCoolTimeIcon() {
  const TemplatePtr original = PrefabManager::Instance().GetGeneralPrefab("iconUI");
  const Ref<SceneObject> interface = Scene::FindByTag("cameraUI");
  const Ref<SceneObject> buttons =
      ZetoUtil::GetChildTransformResursiveContains(*interface, "BottomButtonList");
  const Ref<SceneObject> group = SceneObject::Create(kGroupName, interface);
  group->Add<UIWidget>();
  for (const Ref<SceneObject>& button : ShownChildren(*buttons)) {
    // The position is copied once, so an icon does not follow a button that moves later.
    InstantiateAt(original, button->Position(), group)->SetLocalScale(kIconScale);
  }
}

void IconAnimationController::DeleteCoolTimeIcon() {
  const Ref<SceneObject> group = Scene::FindByTag("cameraUI")->FindChild(kGroupName);
  if (group) group->Destroy();
}

void IconAnimationController::Bind(Binder& bind) {
  BIND_OPTIONAL(text);
  BIND_FIELD(animator);
  BIND_FIELD(leaderSkill);
}

REGISTER_COMPONENT(IconAnimationController);
