// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle_lobby/raid/raid_list_popup_item.h"

#include "battle_lobby/raid/raid_display.h"
#include "framework/core/global_scene_data_manager.h"
#include "framework/core/scene_manager.h"
#include "framework/dialogs/dialog_manager.h"
#include "framework/player/user_info_manager.h"
#include "network/client/network_processer.h"
#include "network/shared/template_text.h"
#include "pieces/character_icon_helper.h"
#include "platform/engine/binder.h"
#include "platform/engine/game_time.h"
#include "platform/text/format.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_progress_bar.h"
#include "platform/ui/ui_texture.h"
#include "rules/content/stage_function.h"

namespace {

// Fills one row of a raid list and leads from it into the battle or the raid's own screen.
// InitItem serves running raids and InitResultItem finished ones; both go through ShowRaid, which
// hides all optional parts, so each then switches on only what its case needs. For a running raid
// the record request decides later which of the two challenge buttons appears, while Update counts
// the time down. Both click handlers leave through MoveTo, which hands the row to the next scene.
constexpr Color kFinishedGrey{0.5f, 0.5f, 0.5f, 1};

}  // namespace

// The row's timeStamp must be set by now, because the countdown is measured from it. Neither
// challenge button is visible until RequestRaidRecord has its answer.
void RaidListPopupItem::InitItem(const rows::Raid& raid) {
  ShowRaid(raid);
  challengeBackground->SetActive(true);
  remainTime_->SetText(CountdownText(raid.remain_time));
  // A row with 600 seconds that arrived 2 seconds ago starts at 598. Update then lowers this
  // figure by the frame time and does not look at the row again.
  raidRemainTime = raid.remain_time - SecondsSinceListed(raid);
  StartTask(RequestRaidRecord());
}

// Here raidRemainTime keeps its initial 0, as no countdown is wanted for a raid that is over.
void RaidListPopupItem::InitResultItem(const rows::Raid& raid) {
  ShowRaid(raid);
  // A raid still being played gets the plain row from ShowRaid, without marks or result button.
  if (HasStatus(raid, TemplateText::RAID_STATUS_PLAYING)) return;
  remainTime_->SetText("00:00");
  iconHelper_->Widget().color = kFinishedGrey;
  markBossClear_->SetActive(HasStatus(raid, TemplateText::RAID_STATUS_SUCCEED));
  markTimeOver_->SetActive(HasStatus(raid, TemplateText::RAID_STATUS_FAILED));
  for (const auto& part : {lockObject_, resultButton, gameoverBackground}) part->SetActive(true);
  HideTime();
}

// Everything that depends on the raid's state is switched off first, so an item that is filled a
// second time keeps nothing from the first.
void RaidListPopupItem::ShowRaid(const rows::Raid& raid) {
  raidData_ = raid;
  for (const auto& part : {markTimeOver_, markBossClear_, challengeBackground, gameoverBackground,
                           challengeButton, challengingButton, resultButton, lockObject_})
    part->SetActive(false);
  ShowBossHealth(*raidbossHpguagebar_, raid);
  iconHelper_->SetBodyTexture(raid.boss_id);
  raidBossLevelLabel_->SetText(FormatText("Lv.{0}", raid.level));
  raidBossNameLabel_->SetText(BossName(raid));
  raidBossHpLabel_->SetText(FormatText("{0}/{1}", raid.raid_hp, raid.raid_max_hp));
  ShowFinder();
}

// The row does not carry another finder's level, so the raid's stands in for it.
void RaidListPopupItem::ShowFinder() {
  const UserInfoManager& user = UserInfoManager::Instance();
  // For the player's own find the current profile is used, not the name, unit and level that came
  // with the row.
  const bool own = raidData_.finder_player_id == user.PlayerId;
  discoverNameLabel_->SetPlainText(own ? user.Nickname : raidData_.nickname);
  discoverTexture_->SetProfileTexture(own ? user.ProfileUnitId : raidData_.profile_unit_id);
  discoverLevelLabel_->SetText(FormatText("Lv.{0}", own ? user.Level : raidData_.level));
}

void RaidListPopupItem::HideTime() {
  remainTime_->Owner().SetActive(false);
  staticTimeLabel->SetActive(false);
}

// Looks for the player among the raid's score records to tell a first attack from a repeated one.
Task RaidListPopupItem::RequestRaidRecord() {
  APIRaidRecordReq request;
  request.raid_uuid = raidData_.raid_uuid;
  const auto records = co_await NetworkProcesser::Request<APIRaidRecordRes>(
      APICommand::RAID_RECORD, request, StageFunction::raid_record);
  // A failed request counts as not attacked, so the challenge button is still offered. The null
  // test must come first, since the count reads the answer.
  const bool attacked =
      records && std::ranges::count(records->field, UserInfoManager::Instance().PlayerId,
                                    &rows::RaidScore::player_id) > 0;
  challengeButton->SetActive(!attacked);
  challengingButton->SetActive(attacked);
}

void RaidListPopupItem::Update() {
  raidRemainTime -= Time::Delta();
  // The counter is put back to zero so that it does not run on below it. Hiding the label again in
  // later frames changes nothing.
  if (raidRemainTime < 0) {
    raidRemainTime = 0;
    HideTime();
  } else {
    remainTime_->SetText(CountdownText(raidRemainTime));
  }
}

// During a fade the scene change would be dropped, and the list closed for nothing.
void RaidListPopupItem::OnJoinButtonClick() {
  if (SceneManager::Instance().IsFading()) return;
  GlobalSceneDataManager::Instance().currentBattleType = Define::BattleType::RAID;
  MoveTo(Define::SceneIndex::BATTLE_LOBBY_SCENE);
}

// Unlike joining, this leaves currentBattleType alone, because no battle starts yet; RaidMainPanel
// sets it when the player joins from there.
void RaidListPopupItem::OnRaidDetailButtonClick() {
  if (!SceneManager::Instance().IsFading()) MoveTo(Define::SceneIndex::RAID_SCENE);
}

// The row is stored before the scene is loaded, because RaidMainPanel::Start reads it and turns
// back to the lobby without it. Closing the dialogs comes last, as this row belongs to one of
// them.
void RaidListPopupItem::MoveTo(Define::SceneIndex scene) {
  GlobalSceneDataManager::Instance().raidInfoData = raidData_;
  SceneManager::Instance().LoadScene(scene);
  DialogManager::Instance().CloseAll(false);
}

void RaidListPopupItem::Bind(Binder& bind) {
  BIND_FIELD(raidbossHpguagebar_);
  BIND_FIELD(remainTime_);
  BIND_FIELD(iconHelper_);
  BIND_FIELD(lockObject_);
  BIND_FIELD(raidBossNameLabel_);
  BIND_FIELD(raidBossHpLabel_);
  BIND_FIELD(raidBossLevelLabel_);
  BIND_FIELD(discoverNameLabel_);
  BIND_FIELD(discoverLevelLabel_);
  BIND_FIELD(discoverTexture_);
  BIND_FIELD(markTimeOver_);
  BIND_FIELD(markBossClear_);
  BIND_FIELD(challengeButton);
  BIND_FIELD(challengingButton);
  BIND_FIELD(resultButton);
  BIND_FIELD(challengeBackground);
  BIND_FIELD(gameoverBackground);
  BIND_FIELD(staticTimeLabel);
  BIND_METHOD(OnJoinButtonClick);
  BIND_METHOD(OnRaidDetailButtonClick);
}

REGISTER_COMPONENT(RaidListPopupItem);
