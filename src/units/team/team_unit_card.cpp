// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/team/team_unit_card.h"

#include <glm/geometric.hpp>

#include "framework/core/zeto_util.h"
#include "framework/dialogs/dialog_manager.h"
#include "framework/player/new_mark_manager.h"
#include "network/shared/string_message.h"
#include "pieces/character_icon_helper.h"
#include "pieces/rare_grade_object.h"
#include "platform/engine/binder.h"
#include "platform/engine/input.h"
#include "platform/engine/template.h"
#include "platform/render/collider.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_pointer.h"
#include "platform/ui/ui_sprite.h"
#include "units/detail/unit_info_panel.h"
#include "units/panels/rarity_frames.h"

namespace {

// Gives the cards of the team panel and the unit lists their common look and touch rules. ShowUnit
// and TakeNewMark read unitData, so a card must have its unit before either is called. TrackPress
// starts a timer on each press, and OnLongPress follows if the finger is still down and near its
// start when the timer ends. The static helpers need no card: they judge the pointer or the drag,
// open a notice or copy a look.
constexpr float kLongPressSeconds = 0.5f;
// How far a long press may stray, as a part of the screen's width.
constexpr float kLongPressSlack = 30.0f / 960;
// A flatter drag scrolls the strip. The way to a far slot is well below the diagonal.
constexpr float kLeastLiftSlope = 0.3f;

}  // namespace

bool TeamUnitCard::AreDetailsOpen() {
  return static_cast<bool>(DialogManager::Instance().GetDialog(UnitInfoPanel::kName));
}

void TeamUnitCard::TellUnselectable() {
  DialogManager::Instance().AddDialog("DefaultOk",
                                      Define::StringMessage::CANT_SELECT_MATERIAL_UNIT);
}

bool TeamUnitCard::IsLiftingDrag() {
  const Vec2 drag = UIPointer::TotalDelta();
  // Up and down count alike: 100 across with 40 down lifts the card, with 20 it does not. A drag
  // of no length counts as lifting.
  return std::abs(drag.y) >= kLeastLiftSlope * std::abs(drag.x);
}

bool TeamUnitCard::IsPointerNear(Vec2 position) {
  // The slack grows with the screen: 1920 wide allows just under 60 in any direction.
  return glm::length(Input::PointerPosition() - position) < Screen::Size().x * kLongPressSlack;
}

bool TeamUnitCard::TakeNewMark() const {
  NewInfo& marks = NewMarks(NewMarkManager::UNIT);
  const std::string id = std::to_string(unitData->UniqueID);
  // Has to be asked before IdentifyData, which ends the newness.
  const bool isNew = marks.IsNewById(id);
  marks.IdentifyData(id);
  return isNew;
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
  ShowBoard(board, stats.rare);
  contents.FindChild("cost/Label")->Get<UILabel>()->SetText(std::to_string(stats.GetSigen()));
  contents.FindChild("type_icon")
      ->Get<UISprite>()
      ->SetSpriteName(ZetoUtil::GetUnitTypeSpriteName(stats.type));
  iconhelper->Owner().SetActive(true);
  iconhelper->SetBodyTexture(unitData->UnitId);
  lvLabel->SetText(fmt::format("Lv{}", unitData->Level));
  rareGradeOb->InitGrade(stats.rare);
  // Showing a unit drops the selection frame, so a card that should look selected must be selected
  // afterwards.
  selectFrame_->SetActive(false);
}

void TeamUnitCard::ShowBoard(UISprite& board, int rare) {
  SetRarityFrame(board, Define::Constants::WAKU_FORMAT, rare, FrameRule::A);
  SetRarityFrame(*board.Owner().FindChild("frame")->Get<UISprite>(),
                 Define::Constants::WAKU_FORMAT_FRAME, rare, FrameRule::A);
}

void TeamUnitCard::TrackPress(bool pressed) {
  bPress = pressed;
  // A release only clears bPress. The timer runs on and finds it false.
  if (!pressed) return;

  // Without this, a press at 0 s, a release at 0.2 s and a new press at 0.3 s would count as long
  // at 0.5 s, through the first press's timer.
  CancelTimedCalls();
  CallAfter(kLongPressSeconds, "LongPress", [this, pressMouseposition = Input::PointerPosition()] {
    if (bPress && IsPointerNear(pressMouseposition)) OnLongPress();
  });
}

void TeamUnitCard::Bind(Binder& bind) {
  UIDragDropItem::Bind(bind);
  BIND_FIELD(iconhelper);
  BIND_FIELD(lvLabel);
  BIND_FIELD(rareGradeOb);
  BIND_FIELD(selectFrame_);
}
