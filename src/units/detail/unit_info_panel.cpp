// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/detail/unit_info_panel.h"

#include "framework/catalogue/skill_masters.h"
#include "framework/catalogue/unit_info_manager.h"
#include "framework/core/global_scene_data_manager.h"
#include "framework/core/scene_manager.h"
#include "framework/core/zeto_util.h"
#include "framework/dialogs/dialog_manager.h"
#include "framework/player/user_info_manager.h"
#include "pieces/rare_grade_object.h"
#include "platform/engine/binder.h"
#include "platform/engine/clog.h"
#include "platform/text/format.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_progress_bar.h"
#include "platform/ui/ui_sprite.h"
#include "platform/ui/ui_texture.h"
#include "units/detail/owakare_panel.h"
#include "units/panels/experience_progress_bar.h"
#include "units/panels/rarity_frames.h"
#include "units/panels/unit_figure.h"
#include "units/team/team_edit_main_panel.h"
#include "units/team/team_edit_queue.h"
#include "units/team/team_edit_scene_manager.h"

namespace {

constexpr std::int64_t kCatalogueUniqueId = 1000;

// A rating of 0 to 5 as a bar that is never quite empty.
float RatingBar(int rating) {
  // A rating of 0 gives 0.01 and a rating of 3 gives 0.61.
  return static_cast<float>(rating) * 0.2f + 0.01f;
}

void GoToPowerUp(const UnitDataPtr& unit) {
  // The unit is stored before the load so that the new scene can find it.
  GlobalSceneDataManager::Instance().combineMainUnitData = unit;
  SceneManager::Instance().LoadScene(Define::SceneIndex::COMBINE_UNIT_SCENE);
}

}  // namespace

void OpenUnitDetails(const UnitDataPtr& unit, Ref<ILeaderChanger> changer, TeamDataPtr team,
                     Ref<IUpdateInventoryPanel> list) {
  UnitInfoPanel::Open()->SetUnitData(changer, std::move(team), unit, true, list, nullptr, false);
}

Ref<UnitInfoPanel> UnitInfoPanel::Open() {
  return DialogManager::Instance().AddDialog<UnitInfoPanel>(kName, "", {}, Dialog::BLACK_MASK);
}

void UnitInfoPanel::SetUnitData(const std::string& unitName) {
  const std::vector<UnitInfo>& catalogue = UnitInfoManager::Instance().GetUnitInfoJsonData();
  const auto info = std::ranges::find(catalogue, unitName, &UnitInfo::name);
  // Open has already put the dialog on screen, so a name the catalogue does not have closes it
  // again.
  if (info == catalogue.end()) return Close(true);
  const auto unit = std::make_shared<PlayerUnitData>(kCatalogueUniqueId, info->unit_id, 0, 1, 0);
  // As the unit is not the player's own, the leader, level-up and farewell buttons are all hidden.
  SetUnitData(nullptr, nullptr, unit, false, nullptr, nullptr, true);
}

void UnitInfoPanel::SetUnitData(Ref<ILeaderChanger> changer, TeamDataPtr teamData, UnitDataPtr data,
                                bool bMyUnit, Ref<IUpdateInventoryPanel> callbackpanel,
                                Ref<IUpdateUnitPanel> callbackunitpanel, bool gachaPanel) {
  // These fields are set before anything is shown, because the Show methods and LeadsTheTeam read
  // them instead of taking parameters.
  parentItem_ = changer;
  teamData_ = std::move(teamData);
  unitData = std::move(data);
  updateInventoryPanel = callbackpanel;
  updateUnitPanel = callbackunitpanel;

  const UnitInfo& info = *unitData->GetUnitInfo();
  ShowStats();
  ShowLevel();
  ShowAdvantage(info);

  const bool special = UnitEtcInfoMaster::IsSpecialUnit(unitData->UnitId);
  fieldRightDefault->SetActive(!special);
  fieldRightForSpecialUnit->SetActive(special);
  if (special) {
    fieldRightForSpecialUnit->FindChild("Label")->Get<UILabel>()->SetText(info.detail);
  } else {
    ShowLeaderSkill(info);
    SetRarityFrame(*charaBox_, "small_chara_board_{0}", info.rare, FrameRule::A);
    ShowExperience();
  }

  const bool canAct = bMyUnit && !gachaPanel;
  // LeadsTheTeam dereferences teamData_, so the null test has to come first.
  leaderButton_->SetInteractable(teamData_ && !LeadsTheTeam());
  leaderButton_->Owner().SetActive(canAct && !special);
  levelupButton_->Owner().SetActive(canAct);
  // A unit can be sold only when the dialog was opened without a team and the unit is in none.
  owakareButton_->SetInteractable(!teamData_ &&
                                  !UserInfoManager::Instance().IsEquipedUnit(unitData));
  // This button ignores gachaPanel: for an own unit with gachaPanel set, the other two are hidden
  // and this one stays.
  owakareButton_->Owner().SetActive(bMyUnit);
  unitFigure->Show(unitData);
}

void UnitInfoPanel::ShowStats() {
  // This is a copy, so SetUserData works out the values for this unit's level without changing the
  // shared catalogue entry.
  UnitInfoForBattle stats = *unitData->GetUnitInfo();
  stats.SetUserData(unitData->Level, unitData->SpecialComposeCount);
  name->SetText(stats.name);
  hp->SetText(FormatText("{0:N0}", stats.currentLvHp));
  attack->SetText(FormatText("{0:N0}", stats.GetAttackPower()));
  cost->SetText(std::to_string(stats.GetSigen()));
  attackspeed->SetValue(RatingBar(stats.attack_speed_per_sec));
  movespeed->SetValue(RatingBar(stats.move_speed_ui));
  type->SetSpriteName(ZetoUtil::GetUnitTypeBIGSpriteName(stats.type));
  rareGradeOb->InitGrade(stats.rare);
}

void UnitInfoPanel::ShowLevel() {
  // Level 12 under a cap of 40 with three copies merged reads "Lv.12/40 (+3/10)".
  lvLabel->SetText(FormatText("Lv.{0}/{1} (+{2}/10)", unitData->Level, unitData->LevelCap(),
                              unitData->SpecialComposeCount));
  levelupButton_->SetInteractable(!unitData->IsMaxLevel());
}

void UnitInfoPanel::ShowExperience() {
  lvBar->SetTable(UnitInfoManager::Instance().GetUnitExpTable());
  lvBar->SetExp(unitData->Exp);
  // At the highest level the bar is filled whatever the experience says. This must follow SetExp,
  // which would otherwise have the last word.
  if (unitData->IsMaxLevel()) lvBar->Get<UIProgressBar>()->SetValue(1);
  // The cast drops the fraction, so 0.567 is shown as 56%.
  const int percent = static_cast<int>(lvBar->GetProgressBarValue() * 100);
  lvPercentLabel->SetText(FormatText("{0:N0}%", percent));
}

void UnitInfoPanel::ShowAdvantage(const UnitInfo& info) {
  advanceContents->SetActive(!info.advantage.empty());
  advanceEmpty->SetActive(info.advantage.empty());
  // std::stoi below throws on an empty string, so a unit without an advantage has to leave here.
  if (info.advantage.empty()) return;
  advanceIcon->SetSpriteName(ZetoUtil::GetUnitTypeBIGSpriteName(std::stoi(info.advantage)));
  advanceDesc->SetText(info.text);
}

void UnitInfoPanel::ShowLeaderSkill(const UnitInfo& info) {
  const LeaderSkillInfo* skill = LeaderSkillMaster::GetLeaderSkillInfo(info.leader_skill_id);
  leaderSkillContents->SetActive(skill != nullptr);
  leaderSkillEmpty->SetActive(skill == nullptr);
  if (!skill) return;

  // The level is applied to a copy, since the pointer leads to the master data that other units'
  // details read too.
  LeaderSkillInfo atLevel = *skill;
  atLevel.SetLevel(unitData->Level, info);
  const auto value = static_cast<float>(std::round(atLevel.GetCurrentValue()));
  leaderSkill->SetText(skill->name_);
  leaderSkillDesc->SetText(FormatText(skill->desc_, value, static_cast<float>(skill->activeTime_)));
  leaderSkillTexture->picture = LeaderSkillIcon::GetIcon(static_cast<int>(skill->type_));
}

void UnitInfoPanel::OnCharacterFrameClick() {
  unitFigure->PlayNextAnimation();
}

// A unit that already leads has nothing to become.
bool UnitInfoPanel::LeadsTheTeam() const {
  // The leader's slot may hold no unit, and then this unit does not lead. Units are matched by
  // UniqueID, so two separate objects for the same unit count as equal.
  const UnitDataPtr leader = teamData_->GetUnit(teamData_->leaderSlotIndex);
  return leader && unitData && leader->UniqueID == unitData->UniqueID;
}

void UnitInfoPanel::OnLeaderClick() {
  if (!teamData_) return CLog::Error("leader setting error. teamdata is null");

  const int slot = teamData_->GetSlotIndex(unitData->UniqueID);
  APIPlayerTeamEditReq request = TeamEditQueue::RequestFor(*teamData_);
  // The request counts slots from 1 and the team from 0, so slot 0 is sent as 1.
  request.leader_slot = slot + 1;
  // The callback holds its own team, item and slot instead of this panel, which is closed right
  // below and may be gone when the answer comes. The team's leader slot changes only inside that
  // callback.
  TeamEditQueue::SendWithProfileUnit(request, true, [team = teamData_, item = parentItem_, slot] {
    team->SetLeaderSlot(slot);
    if (item) item->OnChangeLeader();
  });
  Close(true);
}

void UnitInfoPanel::OnOwakareButtonClick() {
  DialogManager& dialogs = DialogManager::Instance();
  // A farewell that is already open is left as it is, so a second tap does not stack another on
  // it.
  if (dialogs.GetDialog(OwakarePanel::kName)) return;
  dialogs.AddDialog<OwakarePanel>(OwakarePanel::kName, "", {}, Dialog::BLACK_MASK)
      ->InitPanel(updateInventoryPanel, updateUnitPanel, unitData);
}

void UnitInfoPanel::CombineUnit() {
  const Ref<TeamEditSceneManager> teamEdit = TeamEditSceneManager::Existing();
  // Without the team editor there is nothing to save, so the scene change can start at once.
  if (!teamEdit) {
    DialogManager::Instance().CloseAll(false);
    return GoToPowerUp(unitData);
  }
  // The save calls back after each changed team. The first is enough to leave on: the others are
  // queued by then, and a second scene change would make the power-up its own previous scene.
  teamEdit->teamEditmainPanel->ForceTeamSave(Callback([this] {
    // The panel is tested before its flag is touched. The exchange lets the first call through and
    // turns away those after it.
    if (IsDestroyed() || std::exchange(bLeaving_, true)) return;
    GoToPowerUp(unitData);
    // The scene change may already have destroyed this panel, so it is tested again before it is
    // closed.
    if (!IsDestroyed()) Close(false);
  }));
}

void UnitInfoPanel::Bind(Binder& bind) {
  DialogBase::Bind(bind);
  BIND_FIELD(unitFigure);
  BIND_FIELD(name);
  BIND_FIELD(hp);
  BIND_FIELD(cost);
  BIND_FIELD(attack);
  BIND_FIELD(type);
  BIND_FIELD(attackspeed);
  BIND_FIELD(movespeed);
  BIND_FIELD(leaderSkill);
  BIND_FIELD(leaderSkillDesc);
  BIND_FIELD(leaderSkillTexture);
  BIND_FIELD(leaderSkillContents);
  BIND_FIELD(leaderSkillEmpty);
  BIND_FIELD(lvBar);
  BIND_FIELD(lvLabel);
  BIND_FIELD(lvPercentLabel);
  BIND_FIELD(rareGradeOb);
  BIND_FIELD(charaBox_);
  BIND_FIELD(advanceIcon);
  BIND_FIELD(advanceDesc);
  BIND_FIELD(advanceContents);
  BIND_FIELD(advanceEmpty);
  BIND_FIELD(fieldRightDefault);
  BIND_FIELD(fieldRightForSpecialUnit);
  BIND_FIELD(leaderButton_);
  BIND_FIELD(owakareButton_);
  BIND_FIELD(levelupButton_);
  BIND_METHOD(OnLeaderClick);
  BIND_METHOD(OnOwakareButtonClick);
  BIND_METHOD(CombineUnit);
  BIND_METHOD(OnCharacterFrameClick);
  BIND_METHOD(OnChangeUnitAnimation);
}

REGISTER_COMPONENT(UnitInfoPanel);
