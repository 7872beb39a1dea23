// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle_lobby/team/my_team_unit.h"

#include "battle_lobby/team/edit_player_team_for_battle_lobby.h"
#include "framework/core/zeto_util.h"
#include "framework/player/new_mark_manager.h"
#include "network/shared/define.h"
#include "pieces/character_icon_helper.h"
#include "pieces/rare_grade_object.h"
#include "platform/engine/binder.h"
#include "platform/engine/engine.h"
#include "platform/engine/input.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_sprite.h"
#include "units/detail/unit_info_panel.h"
#include "units/panels/rarity_frames.h"

namespace {

// A press that slides this share of the screen's width is a drag.
constexpr float kDragShare = 30.0f / 960;
// The rarity whose frame an emptied slot wears.
constexpr int kPlainRarity = 1;

}  // namespace

// The team, index and panel are stored before ChangeUnit runs, because it calls the panel in
// either case and, for an empty slot, clears that index in the team.
void MyTeamUnit::InitUnitScrollItem(std::string name, TeamDataPtr teamData, UnitDataPtr data,
                                    int index, Ref<EditPlayerTeamForBattleLobby> panel) {
  Owner().SetName(std::move(name));
  teamData_ = std::move(teamData);
  slotIndex = index;
  parentPanel_ = panel;

  ChangeUnit(std::move(data));
  if (!unitData) return;
  // ChangeUnit writes to the team only when it empties the slot, so a unit given at set-up is
  // recorded here.
  teamData_->SetTeamUnit(slotIndex, unitData->UniqueID);
  ShowNewMarkOnce();
}

// Called only at set-up, so a unit put into the slot by a later edit shows no mark. The unit is
// reported as identified as soon as its mark is up.
void MyTeamUnit::ShowNewMarkOnce() {
  NewInfo& marks = NewMarks(NewMarkManager::UNIT);
  const std::string id = std::to_string(unitData->UniqueID);
  if (!marks.IsNewById(id)) return;
  newMark->SetActive(true);
  marks.IdentifyData(id);
}

void MyTeamUnit::ChangeUnit(UnitDataPtr data) {
  // Compared before unitData is overwritten: the same unit given again keeps its mark, while
  // another unit or none takes it down.
  if (data != unitData) newMark->SetActive(false);
  if (!data) return SetEmpty();
  unitData = std::move(data);
  ShowUnit();
  // The leader mark depends on the slot holding a unit, so the row refreshes its marks after each
  // change.
  parentPanel_->UpdateLeader();
}

void MyTeamUnit::ShowUnit() {
  const UnitInfoForBattle& stats = *unitData->GetUnitInfo();
  ShowBoard(stats.rare);
  iconhelper->SetBodyTexture(unitData->UnitId);
  lvLabel->SetText("Lv" + std::to_string(unitData->Level));
  rareGradeOb->InitGrade(stats.rare);
  Owner()
      .FindChild("Contents/cost/Label")
      ->Get<UILabel>()
      ->SetText(std::to_string(stats.GetSigen()));
  Owner()
      .FindChild("Contents/type_icon")
      ->Get<UISprite>()
      ->SetSpriteName(ZetoUtil::GetUnitTypeSpriteName(stats.GetType()));
  ShowContents(true);
}

void MyTeamUnit::SetEmpty() {
  teamData_->SetTeamUnitEmplty(slotIndex);
  // Has to be cleared before UpdateLeader below, or ShowAsLeader would still find a unit and could
  // leave the mark on an empty slot.
  unitData = nullptr;
  lvLabel->SetText("");
  ShowBoard(kPlainRarity);
  ShowContents(false);
  parentPanel_->UpdateLeader();
}

void MyTeamUnit::ShowBoard(int rare) {
  const auto front = backgroundSprite->Owner().FindChild("frame")->Get<UISprite>();
  SetRarityFrame(*backgroundSprite, Define::Constants::WAKU_FORMAT, rare, FrameRule::A);
  SetRarityFrame(*front, Define::Constants::WAKU_FORMAT_FRAME, rare, FrameRule::A);
}

void MyTeamUnit::ShowContents(bool shown) {
  Owner().FindChild("Contents")->Get<UIWidget>()->SetAlpha(shown ? 1 : 0);
  Owner().FindChild("Empty")->SetActive(!shown);
}

// Goes through the row instead of lighting its own mark: SetLeaderIndex stores the index and calls
// ShowAsLeader on each slot, so the former leader loses its mark in the same pass.
void MyTeamUnit::SetLeaderMask() {
  parentPanel_->SetLeaderIndex(slotIndex);
}

void MyTeamUnit::ShowAsLeader(bool isLeader) {
  leaderMark_->SetActive(isLeader && unitData);
}

void MyTeamUnit::OnClick() {
  if (!unitData) return;
  // Drops a check still pending from an earlier press, so that presses do not pile up.
  CancelTimedCalls();
  CallAfter(0, "CheckDetail", [this, pressMouseposition = Input::PointerPosition()] {
    const Vec2 moved = Input::PointerPosition() - pressMouseposition;
    // The share is 30 / 960 = 0.03125, so on a screen 1920 wide the limit is 60: a slide of 59
    // still opens the details, and one of 60 does not. The distance is measured in a straight
    // line, so vertical movement counts too.
    if (std::hypot(moved.x, moved.y) < Screen::Size().x * kDragShare) OnCharacterClick();
  });
}

void MyTeamUnit::OnCharacterClick() {
  // This method is public, so it tests for a unit itself and does not rely on OnClick having done
  // so.
  if (unitData) OpenUnitDetails(unitData, this, teamData_);
}

void MyTeamUnit::Bind(Binder& bind) {
  BIND_FIELD(newMark);
  BIND_FIELD(leaderMark_);
  BIND_FIELD(iconhelper);
  BIND_FIELD(backgroundSprite);
  BIND_FIELD(lvLabel);
  BIND_FIELD(rareGradeOb);
  BIND_METHOD(OnClick);
}

REGISTER_COMPONENT(MyTeamUnit);
