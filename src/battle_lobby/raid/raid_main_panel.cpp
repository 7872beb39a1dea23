// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle_lobby/raid/raid_main_panel.h"

#include "battle_lobby/raid/raid_challenger_panel.h"
#include "battle_lobby/raid/raid_display.h"
#include "battle_lobby/raid/raid_rank_player_scroll_item.h"
#include "battle_lobby/raid/raid_reward_info_item.h"
#include "framework/core/global_scene_data_manager.h"
#include "framework/core/scene_manager.h"
#include "network/client/network_processer.h"
#include "network/shared/template_text.h"
#include "pieces/character_icon_helper.h"
#include "platform/engine/binder.h"
#include "platform/engine/game_time.h"
#include "platform/engine/template.h"
#include "platform/text/format.h"
#include "platform/time/device_clock.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_grid.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_progress_bar.h"
#include "platform/ui/ui_texture.h"
#include "rules/content/stage_function.h"

namespace {

using namespace TemplateText;

// Runs the screen of a single raid, starting from the row left in GlobalSceneDataManager. Start
// copies that row and asks for a newer one; Setting then fills the screen, chooses the state of
// the join button and starts the ranking request, which is followed by the reward request. Update
// does nothing until Setting has run, and later derives both countdowns from raidData_ and its
// timeStamp. While another player is attacking, the join button is withheld until
// RaidChallengerPanel calls OnAnotherRaidChallengerTimeEnd.
constexpr float kBossHeight = 160;

}  // namespace

void RaidMainPanel::Start() {
  const auto& chosen = GlobalSceneDataManager::Instance().raidInfoData;
  // With no raid chosen the screen goes back to the lobby, and isSet_ stays false, so Update never
  // touches the empty row.
  if (!chosen) return SceneManager::Instance().LoadScene(Define::SceneIndex::LOBBY_SCENE, false);
  raidData_ = *chosen;
  StartTask(RequestRaidBossList());
}

// A raid that is no longer listed is shown from the row held before.
Task RaidMainPanel::RequestRaidBossList() {
  const auto answer = co_await NetworkProcesser::Request<APIRaidAllRes>(
      APICommand::RAID_ALL, APIRaidAllReq{}, StageFunction::raid_all, {.showLoading = false});
  if (answer) ResponsRaidBossList(*answer);
  // Runs after a failed request too, since raidData_ has held a usable row since Start.
  Setting();
}

void RaidMainPanel::ResponsRaidBossList(const APIRaidAllRes& answer) {
  const auto listed = std::ranges::find(answer.field, raidData_.raid_uuid, &rows::Raid::raid_uuid);
  if (listed == answer.field.end()) return;
  raidData_ = *listed;
  // The seconds in the new row count from now, so the stamp has to be renewed with it. The shared
  // copy follows, so that the battle scene gets the same figures as this screen.
  raidData_.timeStamp = DeviceClock::Now();
  GlobalSceneDataManager::Instance().raidInfoData = raidData_;
}

void RaidMainPanel::Setting() {
  isSet_ = true;
  levelLimitTipLabel->SetActive(false);
  // Clears the old ranking; the new rows are added only when both the ranking and the rewards have
  // arrived.
  grid_->Owner().DestroyChildren();
  ShowBossHealth(*raidBossGuageBar_, raidData_);
  ShowStatus();
  bossNameLabel->SetText(BossName(raidData_));
  bossLevelLabel->SetText(FormatText("Lv.{0}", raidData_.level));
  bossHpLabel->SetText(
      FormatText("[fdcc34]{0}[999997]/{1}", raidData_.raid_hp, raidData_.raid_max_hp));
  StartTask(RequestRaidRecord());
  InvokeRaidbossTextureSetting();
}

// Sets the marks, the time and the join button from the row's status, and starts the challenger
// panel if somebody is attacking.
void RaidMainPanel::ShowStatus() {
  const bool beaten = HasStatus(raidData_, RAID_STATUS_SUCCEED);
  const bool escaped = HasStatus(raidData_, RAID_STATUS_FAILED);
  // The status alone is not enough: a row with no time left hides the boss mark and the button
  // even if it is not marked as beaten or failed.
  const bool present = raidData_.remain_time != 0 && !beaten && !escaped;
  bossClearMask->SetActive(beaten);
  timeOverMask->SetActive(escaped);
  bossAppearMark->SetActive(present);
  remainTimeLabel->SetText(CountdownText(raidData_.remain_time));
  remainTimeLabel->Owner().Parent()->SetActive(present);
  rejoinRemainTimeLabel->Owner().SetActive(false);
  joinButton_->Owner().SetActive(present);
  // The button may be visible here but does not react; it takes OfferJoin(true) to make it usable.
  joinButton_->SetInteractable(false);
  if (!present || !HasStatus(raidData_, RAID_STATUS_PLAYING)) return;

  // Elapsed time is cut to whole seconds. With 30 seconds given and 29.8 gone, 30 > 29 still
  // holds; once 30 have gone it no longer does.
  const bool timeLeft = raidData_.remain_time > std::floor(SecondsSinceListed(raidData_));
  // An empty nickname means that nobody is attacking. The time tested is that of the whole raid,
  // not of the attack, which the challenger panel counts itself.
  if (raidData_.join_player_nickname.empty() || !timeLeft) return ShowWayToJoin();
  OfferJoin(false);
  challengerPanel_->ShowPanel(this, raidData_);
}

// Chooses between the player's own waiting time and the open join button. It serves both the first
// display and the moment when another player's attack ends.
void RaidMainPanel::ShowWayToJoin() {
  const bool resting = raidData_.rejoin_remain_time > std::floor(SecondsSinceListed(raidData_));
  rejoinRemainTimeLabel->Owner().SetActive(resting);
  OfferJoin(!resting);
}

void RaidMainPanel::OfferJoin(bool offered) {
  joinButton_->Owner().SetActive(offered);
  joinButton_->SetInteractable(offered);
}

// Called from the challenger panel's Update. Deactivating that panel stops its updates, and with
// them further calls.
void RaidMainPanel::OnAnotherRaidChallengerTimeEnd() {
  ShowWayToJoin();
  challengerPanel_->Owner().SetActive(false);
}

void RaidMainPanel::InvokeRaidbossTextureSetting() {
  bossIconHelper_->SetBodyTexture(raidData_.boss_id);
  // With the width tied to the height, the fixed height scales bosses of different shapes without
  // distortion.
  bossIconHelper_->Widget().aspectLock = AspectLock::fromHeight;
  bossIconHelper_->Widget().SetHeight(kBossHeight);
}

Task RaidMainPanel::RequestRaidRecord() {
  APIRaidRecordReq request;
  request.raid_uuid = raidData_.raid_uuid;
  const auto records = co_await NetworkProcesser::Request<APIRaidRecordRes>(
      APICommand::RAID_RECORD, request, StageFunction::raid_record, {.showLoading = false});
  if (!records) co_return;
  rankPlayerList_ = records->field;
  // Highest score first; players with equal scores keep the order of the answer. The position in
  // this list becomes the rank, so sorting has to be done before the rows are built.
  std::ranges::stable_sort(rankPlayerList_, std::greater(), &rows::RaidScore::score);
  // Started only now because ResponsRaidReward builds the ranking rows from the list just sorted.
  StartTask(RequestRaidReward());
}

Task RaidMainPanel::RequestRaidReward() {
  APIRaidRewardReq request;
  request.level = raidData_.level;
  const auto tiers = co_await NetworkProcesser::Request<APIRaidRewardRes>(
      APICommand::RAID_REWARD, request, StageFunction::raid_reward, {.showLoading = false});
  if (tiers) ResponsRaidReward(tiers->field);
}

void RaidMainPanel::ResponsRaidReward(const std::vector<rows::RaidRankReward>& tiers) {
  int rank = 0;
  for (const rows::RaidScore& player : rankPlayerList_) {
    const auto row = Instantiate(raidRankItemPrefab_, &grid_->Owner());
    row->Get<RaidRankPlayerScrollItem>()->InitItem(++rank, player);
  }
  // Slots beyond the last tier repeat it: five slots and three tiers show tiers 0, 1, 2, 2, 2. The
  // test for an empty list also keeps size() - 1 from wrapping round.
  for (size_t i = 0; i < rewardInfoList.size() && !tiers.empty(); ++i)
    rewardInfoList[i]->InitItem(tiers[std::min(i, tiers.size() - 1)]);
  grid_->Reposition();
  loadingOb->SetActive(false);
}

void RaidMainPanel::Update() {
  if (!isSet_) return;
  // The label's active state doubles as the sign that the waiting time is running. This step comes
  // before the raid's own countdown, so if both end in one frame, the button just offered is taken
  // away again.
  if (rejoinRemainTimeLabel->Owner().IsActiveSelf()) CountDownRejoin();
  CountDownRaid();
}

void RaidMainPanel::CountDownRaid() {
  const float remainTime = raidData_.remain_time - SecondsSinceListed(raidData_);
  remainTimeLabel->SetText(CountdownText(std::max(remainTime, 0.0f)));
  // A beaten boss keeps its clear mark when the time runs out; only a raid not yet won turns to
  // time over.
  if (remainTime >= 0 || bossClearMask->IsActiveSelf()) return;
  bossAppearMark->SetActive(false);
  timeOverMask->SetActive(true);
  joinButton_->Owner().SetActive(false);
}

void RaidMainPanel::CountDownRejoin() {
  const float rejoinRemainTime =
      raidData_.rejoin_remain_time - SecondsSinceListed(raidData_) - Time::Delta();
  if (rejoinRemainTime >= 0) return rejoinRemainTimeLabel->SetText(CountdownText(rejoinRemainTime));
  rejoinRemainTimeLabel->Owner().SetActive(false);
  // Reached once per wait, because hiding the label stops Update from calling this method.
  OfferJoin(true);
}

void RaidMainPanel::OnJoinButtonClick() {
  // The row was shared in Start or renewed after the request, so only the battle type remains to
  // be set here.
  if (!HasStatus(raidData_, RAID_STATUS_PLAYING)) return;
  GlobalSceneDataManager::Instance().currentBattleType = Define::BattleType::RAID;
  SceneManager::Instance().LoadScene(Define::SceneIndex::BATTLE_LOBBY_SCENE);
}

void RaidMainPanel::Bind(Binder& bind) {
  BIND_FIELD(grid_);
  BIND_FIELD(raidRankItemPrefab_);
  BIND_FIELD(raidBossGuageBar_);
  BIND_FIELD(remainTimeLabel);
  BIND_FIELD(bossNameLabel);
  BIND_FIELD(bossLevelLabel);
  BIND_FIELD(bossHpLabel);
  BIND_FIELD(bossIconHelper_);
  BIND_FIELD(joinButton_);
  BIND_FIELD(challengerPanel_);
  BIND_FIELD(rewardInfoList);
  BIND_FIELD(timeOverMask);
  BIND_FIELD(bossClearMask);
  BIND_FIELD(bossAppearMark);
  BIND_FIELD(rejoinRemainTimeLabel);
  BIND_FIELD(levelLimitTipLabel);
  BIND_FIELD(loadingOb);
  BIND_METHOD(OnJoinButtonClick);
}

REGISTER_COMPONENT(RaidMainPanel);
