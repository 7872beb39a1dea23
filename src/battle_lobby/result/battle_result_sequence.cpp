// SPDX-License-Identifier: GPL-3.0-or-later
// What the result screen presents once the bars are full, and how it is left.

#include "battle/flow/battle_data_controller.h"
#include "battle_lobby/result/battle_result_main_panel.h"
#include "battle_lobby/result/battle_result_panel_unit_item.h"
#include "battle_lobby/result/helper_friend_offer.h"
#include "battle_lobby/result/levelup_panel.h"
#include "framework/core/global_scene_data_manager.h"
#include "framework/dialogs/dialog_manager.h"
#include "framework/dialogs/reward_dialogs.h"
#include "framework/player/user_info_manager.h"
#include "framework/services/sound_manager.h"
#include "framework/services/video_manager.h"
#include "network/client/network_processer.h"
#include "network/records/stage_records.h"
#include "network/shared/game_values.h"
#include "network/shared/string_message.h"
#include "platform/text/format.h"
#include "platform/ui/ui_grid.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_sprite.h"
#include "rules/content/stage_function.h"
#include "units/panels/experience_progress_bar.h"

namespace {

// Runs the stages that follow the player's bar: level-up panel, promotion code, extra bonus,
// treasure, friend offer, then the way out. Each stage either shows its prize and waits for a
// close callback or calls the next one directly, so a result without prizes passes straight
// through. The tap handlers read step_ to see where the chain stands: a tap skips the bars in the
// first step and can leave only at COMPLETE. A won stage battle first offers a bonus for a video;
// a lost battle goes to the retry.
constexpr float kPromotionCodeFontSize = 24;

// Settles the units that were won twice; the retry question or the way home follows.
void MergeAndLeave() {
  UserInfoManager::Instance().MergeUnit(true, "battle", true);
}

}  // namespace

// The level passed in is ignored. The result's own flag decides, and only the value 1 counts as a
// level-up.
void BattleResultMainPanel::OnUserAddExpComplete(int) {
  if (resultData_.levelup_reward.is_level_up != 1) return LevelupEventCallback();
  step_ = Step::LEVELUP_EFFECT;
  levelupAnimation_->SetActive(true);
  const Ref<LevelupPanel> panel = levelupAnimation_->Get<LevelupPanel>();
  // The panel hides itself before it calls back, so the next stage has nothing to put away.
  panel->SetCloseCallback(WhileAlive(&BattleResultMainPanel::LevelupEventCallback));
  panel->SetSealCount(resultData_.levelup_reward.seal);
  UserInfoManager::Instance().LogFreeGrant("add_seal_log", TemplateText::LEVELUP_REWARD_SEAL_COUNT,
                                           "level_up");
}

// Reached directly when no level was gained, otherwise from the panel's close. The dialog has no
// step of its own: step_ keeps its earlier value, which is not COMPLETE, so a tap on the screen
// behind cannot leave.
void BattleResultMainPanel::LevelupEventCallback() {
  if (resultData_.promotion_code.empty()) return RewardEffect();
  const Ref<SceneObject> dialog = DialogManager::Instance().AddDialog(
      "DefaultOk",
      FormatText(Define::StringMessage::GET_PROMOTION_CODE, resultData_.promotion_code),
      WhileAlive(&BattleResultMainPanel::OnPromotionCode));
  dialog->FindDescendant("CommentLabel")->Get<UILabel>()->fontSize = kPromotionCodeFontSize;
  GlobalSceneDataManager::Instance().bRequestGiftInLobby = true;
}

void BattleResultMainPanel::OnPromotionCode(const std::string&) {
  RewardEffect();
}

void BattleResultMainPanel::RewardEffect() {
  // Tests whether the list is there, not whether it has entries. An empty list still opens the
  // view, and ExtraBonusIcons has a sign for that case.
  if (!resultData_.extra_bonus) return DetectTreasure();
  step_ = Step::REWARD_EFFECT;
  ShowExtraBonusView(true);
  SoundManager::Instance().PlayEffect(SoundManager::OMIYAGE_GET);
}

void BattleResultMainPanel::ShowExtraBonusView(bool shown) {
  unitGrid_->Owner().SetActive(!shown);
  userContainer_->SetActive(!shown);
  // shownGroup_ is the group picked for this result, so closing the bonus brings back the same
  // win, lose, endless or raid view.
  SetActive(shownGroup_, !shown);
  rewardOb_->SetActive(shown);
}

void BattleResultMainPanel::OnCloseReward() {
  ShowExtraBonusView(false);
  // Hiding a row has stopped its bar, perhaps halfway.
  for (const auto& row : resultUnitList) row->SkipAnimation();
  DetectTreasure();
}

void BattleResultMainPanel::DetectTreasure() {
  if (resultData_.treasure.empty()) return OfferFriendship();
  step_ = Step::DETECT_TREASURE;
  treasureOb_->SetActive(true);
  // Only the first treasure is shown, the same one that ResultProfile::TakeRest adds to the
  // profile. Its sprite is named by the bare number, so id 12 needs a sprite called "12".
  treasureSprite_->SetSpriteName(std::to_string(resultData_.treasure.front().treasure_id));
  SoundManager::Instance().PlayEffect(SoundManager::OMIYAGE_GET);
}

void BattleResultMainPanel::OnCloseTreasure() {
  treasureOb_->SetActive(false);
  OfferFriendship();
}

void BattleResultMainPanel::OfferFriendship() {
  // The callback runs before this call returns when there is nobody to ask, and on the button
  // press otherwise. The guard covers an answer that comes after the screen is gone.
  OfferHelperAsFriend(WhileAlive([this] { step_ = Step::COMPLETE; }));
}

// A tap that comes while the bars fill skips them instead.
bool BattleResultMainPanel::TapLeaves() {
  // Once a tap has been let through, later ones are dropped, so the way out cannot start twice.
  if (bBattleResultEnd) return false;
  if (step_ == Step::ADD_EXP_ANIMATION) {
    for (const auto& row : resultUnitList) row->SkipAnimation();
    userLevelBar->SkipAddExpAnimation();
    return false;
  }
  // While bLimitSceneOut is set the tap is swallowed, but the flag stays false, so a later tap can
  // still leave.
  bBattleResultEnd = step_ == Step::COMPLETE && !bLimitSceneOut;
  return bBattleResultEnd;
}

void BattleResultMainPanel::OnTouchEvent() {
  if (!TapLeaves()) return;
  const bool isStage =
      BattleDataController::Instance().GetBattleType() == Define::BattleType::STAGE;
  // Other battle types and tutorial runs get no bonus offer and go on at once.
  if (!isStage || !UserInfoManager::Instance().IsTutorialOver()) return MergeAndLeave();
  DialogManager::Instance().AddDialog("RewardClearBonusDlg", {},
                                      WhileAlive(&BattleResultMainPanel::RewardClearBonusCallback),
                                      Dialog::BLACK_MASK);
}

// RetryStage goes straight home after a raid and during the tutorial.
void BattleResultMainPanel::OnTouchEventLose() {
  if (TapLeaves()) UserInfoManager::Instance().RetryStage();
}

void BattleResultMainPanel::RewardClearBonusCallback(const std::string& buttonId) {
  if (buttonId == "No") return MergeAndLeave();
  if (buttonId != "Playvideo") return;
  // The bonus is requested only from the first callback; the second leaves without it.
  VideoManager::Instance().PlayVideo(WhileAlive([this] { StartTask(ClaimClearBonus()); }),
                                     WhileAlive(&MergeAndLeave));
}

Task BattleResultMainPanel::ClaimClearBonus() {
  APIStageRewardBonusReq request;
  request.stage_id = resultData_.stage_id;
  request.difficulty = resultData_.difficulty;
  const auto bonus = co_await NetworkProcesser::Request<APIStageRewardBonusRes>(
      APICommand::STAGE_REWARD_BONUS, request, StageFunction::stage_reward_bonus);
  if (!bonus) {
    // Some failures lead to the title by themselves.
    const bool givenUp = bonus.Failure().code == ResponseCode::CLIENT_FAIL;
    // With bLogout_ set the title is already on its way, and leaving from here as well would start
    // a second change of scene.
    if (givenUp && !GlobalSceneDataManager::Instance().bLogout_) MergeAndLeave();
    co_return;
  }
  // This path does not call MergeAndLeave; the dialog takes over from here.
  DialogManager::Instance()
      .AddDialog<RewardClearDlg>("RewardClearDlg", {}, {}, Dialog::BLACK_MASK)
      ->InitReward(bonus->field);
  SoundManager::Instance().PlayEffect(SoundManager::OMIYAGE_GET);
  UserInfoManager::Instance().LogMovie("reward_clear");
}
