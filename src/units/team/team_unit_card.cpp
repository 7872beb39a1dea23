#include "units/team/team_unit_card.h"

#include <glm/geometric.hpp>

#include "framework/core/zeto_util.h"
#include "framework/dialogs/dialog_manager.h"
#include "platform/engine/binder.h"
#include "platform/engine/input.h"
#include "platform/engine/template.h"
#include "platform/render/collider.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_sprite.h"
#include "units/detail/unit_info_panel.h"
#include "units/panels/character_icon_helper.h"
#include "units/panels/rare_grade_object.h"
#include "units/panels/rarity_frames.h"

namespace {

constexpr float kLongPressSeconds = 0.5f;
// How far a long press may stray, as a part of the screen's width.
constexpr float kLongPressSlack = 30.0f / 960;

}  // namespace

bool TeamUnitCard::AreDetailsOpen() {
  return static_cast<bool>(DialogManager::Instance().GetDialog(UnitInfoPanel::kName));
}

Ref<SceneObject> TeamUnitCard::CopyLook(const SceneObject& look, Ref<SceneObject> parent) {
  const Ref<SceneObject> copy = Instantiate(look, parent);
  copy->SetName("Afterimage");
  copy->SetActive(true);
  for (const Ref<Collider>& area : copy->GetAllInChildren<Collider>(true)) area->SetEnabled(false);
  return copy;
}

void TeamUnitCard::ShowUnit(SceneObject& contents, UISprite& board) {
  const UnitInfoForBattle& stats = *unitData->GetUnitInfo();
  SetRarityFrame(board, Define::Constants::WAKU_FORMAT, stats.rare, FrameRule::A);
  SetRarityFrame(*board.Owner().FindChild("frame")->Get<UISprite>(),
                 Define::Constants::WAKU_FORMAT_FRAME, stats.rare, FrameRule::A);
  contents.FindChild("cost/Label")->Get<UILabel>()->SetText(std::to_string(stats.GetSigen()));
  contents.FindChild("type_icon")
      ->Get<UISprite>()
      ->SetSpriteName(ZetoUtil::GetUnitTypeSpriteName(stats.type));
  iconhelper->Owner().SetActive(true);
  iconhelper->SetBodyTexture(unitData->UnitId);
  lvLabel->SetText(fmt::format("Lv{}", unitData->Level));
  rareGradeOb->InitGrade(stats.rare);
  selectFrame_->SetActive(false);
}

void TeamUnitCard::TrackPress(bool pressed) {
  bPress = pressed;
  if (!pressed) return;

  CancelTimedCalls();
  CallAfter(kLongPressSeconds, "LongPress", [this, pressMouseposition = Input::PointerPosition()] {
    const float moved = glm::length(Input::PointerPosition() - pressMouseposition);
    if (bPress && moved < Screen::Size().x * kLongPressSlack) OnLongPress();
  });
}

void TeamUnitCard::Bind(Binder& bind) {
  UIDragDropItem::Bind(bind);
  BIND_FIELD(iconhelper);
  BIND_FIELD(lvLabel);
  BIND_FIELD(rareGradeOb);
  BIND_FIELD(selectFrame_);
}
