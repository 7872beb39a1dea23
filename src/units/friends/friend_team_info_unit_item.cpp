// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/friends/friend_team_info_unit_item.h"

#include "framework/core/zeto_util.h"
#include "network/shared/define.h"
#include "pieces/character_icon_helper.h"
#include "pieces/rare_grade_object.h"
#include "platform/engine/binder.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_sprite.h"
#include "units/detail/unit_info_panel.h"
#include "units/panels/rarity_frames.h"

// Fills one team member's tile from a unit's data and keeps that data so that a later click can
// open the full view of the same unit. InitItem moves the pointer into the member first and reads
// only the member from then on; it must not be null, since it is dereferenced at once. The level
// label and the master mark are switched by opposite values of one test, so a master unit shows
// the mark in place of its level.
void FriendTeamInfoUnitItem::InitItem(UnitDataPtr data) {
  unitData_ = std::move(data);
  const UnitInfoForBattle& stats = *unitData_->GetUnitInfo();
  iconHelper_->SetBodyTexture(unitData_->UnitId);
  rareGradeOb_->InitGrade(stats.rare);
  levelLabel_->SetText(fmt::format("Lv.{}", unitData_->Level));
  sigenLabel_->SetText(std::to_string(stats.GetSigen()));
  typeMark_->SetSpriteName(ZetoUtil::GetUnitTypeBIGSpriteName(stats.type));
  lvMaxMark_->SetActive(unitData_->IsMasterUnit());
  levelLabel_->Owner().SetActive(!unitData_->IsMasterUnit());
  SetRarityFrame(*characterFrame_, Define::Constants::SMALL_CHARA_BOX_FORMAT, stats.rare,
                 FrameRule::A);
}

void FriendTeamInfoUnitItem::OnClick() {
  // Hands over the stored unit, so InitItem must have run before a click.
  UnitInfoPanel::Open()->SetUnitData(nullptr, nullptr, unitData_, false, nullptr, nullptr, false);
}

void FriendTeamInfoUnitItem::Bind(Binder& bind) {
  BIND_FIELD(rareGradeOb_);
  BIND_FIELD(levelLabel_);
  BIND_FIELD(sigenLabel_);
  BIND_FIELD(typeMark_);
  BIND_FIELD(characterFrame_);
  BIND_FIELD(iconHelper_);
  BIND_FIELD(lvMaxMark_);
  BIND_METHOD(OnClick);
}

REGISTER_COMPONENT(FriendTeamInfoUnitItem);
