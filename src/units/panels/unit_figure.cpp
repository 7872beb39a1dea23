// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/panels/unit_figure.h"

#include "battle/prefabs/prefab_manager.h"
#include "battle/units/unit.h"
#include "framework/core/zeto_util.h"
#include "platform/engine/binder.h"
#include "platform/engine/clog.h"
#include "platform/engine/template.h"

namespace {

using Animation = AnimationController::AnimationCharacter;

constexpr float kFigureScale = 60;

}  // namespace

void UnitFigure::Show(UnitDataPtr unit, std::function<void()> onArrival) {
  ShowAs(unit, unit->IsMasterUnit(), std::move(onArrival));
}

// Removes the old figure at once and starts loading the new one. The fields are set before the
// request, because the callback compares its unit with unit_ and OnAssetLoaded reads the rest.
void UnitFigure::ShowAs(UnitDataPtr unit, bool bMasterUnit, std::function<void()> onArrival) {
  Clear();
  bMasterUnit_ = bMasterUnit;
  unit_ = unit;
  onArrival_ = std::move(onArrival);
  PrefabManager::Instance().GetUnitPrefabAsyncLoad(
      unit->UnitId, WhileAlive([this, unit](const std::vector<TemplatePtr>& figures) {
        // Another unit may have been asked for meanwhile.
        if (unit == unit_ && !unitObject) OnAssetLoaded(figures);
      }));
}

void UnitFigure::Clear() {
  if (unitObject) unitObject->Destroy();
  unitObject = nullptr;
  // Also cancels a load in progress in effect: its unit no longer matches when the figures arrive.
  unit_ = nullptr;
}

void UnitFigure::OnAssetLoaded(const std::vector<TemplatePtr>& figures) {
  // On an empty result onArrival is not called, so a caller must not rely on it to finish.
  if (figures.empty()) return CLog::Error("prefab not loaded. GetUnitPrefabAsyncLoad");

  unitObject = Instantiate(figures.front(), Owner());
  unitObject->SetLocalScale(Vec3(kFigureScale));
  unitObject->SetLocalPosition(Vec3(0));
  unitObject->Get<Unit>()->SetExhibitionUnit(bMasterUnit_, Animation::idle);
  // The new figure takes this object's layer, children included, so it is drawn with the screen it
  // belongs to.
  ZetoUtil::ChangeLayersRecursively(*unitObject, Owner().Layer());
  if (onArrival_) onArrival_();
}

void UnitFigure::PlayNextAnimation() {
  if (!unitObject) return;
  // Runs from 1 up to attack and then back to 1, so value 0 is not chosen. The index outlasts
  // Clear: the next figure continues the cycle.
  animationIndex = animationIndex % static_cast<int>(Animation::attack) + 1;
  unitObject->GetInChildren<AnimationController>()->SelectAnimation(
      static_cast<Animation>(animationIndex));
}

REGISTER_COMPONENT(UnitFigure);
