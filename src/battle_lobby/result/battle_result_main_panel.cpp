// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle_lobby/result/battle_result_main_panel.h"

#include "battle/flow/battle_data_controller.h"
#include "battle/prefabs/prefab_manager.h"
#include "battle_lobby/loading/battle_loading_main.h"
#include "battle_lobby/result/battle_result_panel_unit_item.h"
#include "battle_lobby/result/extra_bonus_icons.h"
#include "battle_lobby/result/raid_result_view.h"
#include "battle_lobby/result/result_profile.h"
#include "framework/core/global_scene_data_manager.h"
#include "framework/core/time_scale_controller.h"
#include "framework/player/user_info_manager.h"
#include "framework/services/custom_texture_cache_manager.h"
#include "framework/services/sound_manager.h"
#include "network/shared/reward_kind.h"
#include "network/shared/template_text.h"
#include "platform/engine/binder.h"
#include "platform/engine/clog.h"
#include "platform/engine/resources.h"
#include "platform/engine/template.h"
#include "platform/text/format.h"
#include "platform/ui/ui_grid.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_sprite.h"
#include "platform/ui/ui_texture.h"
#include "units/panels/experience_progress_bar.h"

namespace {

using Define::BattleType;

// Plays out the screen that follows a battle. Start takes the result from GlobalSceneDataManager,
// creates the unit rows, shows the one group of objects that fits the battle type and outcome, and
// then writes the rewards into UserInfoManager. The level bar is set to the experience held before
// and animated by the difference, so the old value has to be read before the profile is
// overwritten. While it runs, the bar's callback raises the stored level and Update refreshes the
// percentage.
constexpr float kSecondsBeforeLeaving = 2;

BattleType FoughtType() {
  return BattleDataController::Instance().GetBattleType();
}

// The table holds running totals, and level n spans entries n - 1 to n. With totals 0, 100, 250,
// 450, level 3 and 300 experience give 50/200. Level 4 equals the table's size and reads MAX,
// which also keeps the second lookup in range. The level must be at least 1.
std::string ExperienceWithinLevel(const UserInfoManager& user) {
  const std::vector<int>& totals = user.GetUserExpTable();
  if (user.Level >= std::ssize(totals)) return "MAX";
  const int begins = totals.at(user.Level - 1);
  return FormatText("[fcfb03]{0}[ccfdcc]/{1}", user.Exp - begins, totals.at(user.Level) - begins);
}

}  // namespace

void BattleResultMainPanel::Start() {
  PrefabManager::Instance().Clear();
  BattleLoadingMain::Clear();
  TimeScaleController::ForceSetTimeScale(1);
  // Hides all groups before the result is looked at, so nothing from the scene's initial state
  // shows through.
  Clear();
  const UserInfoManager& user = UserInfoManager::Instance();
  boosterIcon->SetActive(user.BoosterSec > 0);

  GlobalSceneDataManager& shared = GlobalSceneDataManager::Instance();
  if (!shared.battleResultData) return CLog::Log("BattleResultdata is null");
  // Moves the result out and leaves the shared slot empty, so one battle cannot be rewarded twice.
  resultData_ = *std::exchange(shared.battleResultData, std::nullopt);
  shared.raidBossAppearance = resultData_.is_raid == 1;

  userTexture->picture = UnitPhoto::GetProfilePhoto(user.ProfileUnitId);
  vipSprite_->SetActive(user.BoosterSec > 0);
  // The rows and the bar start from the profile's old values, so they come before the copy.
  CreateUnitRows();
  ShowView();
  // Needs resultData_, which IsWin reads; the music from before was stopped in Clear.
  SoundManager::Instance().PlayAssetbundleBGM(IsWin() ? SoundManager::BATTLE_RESULT_WIN
                                                      : SoundManager::BATTLE_RESULT_LOSE);
  TakeRewards();
  ResultProfile::TakeRest(resultData_);
  // A result without bonuses becomes an empty list, so that every set of icons is still told what
  // to show.
  const auto bonuses = resultData_.extra_bonus.value_or(std::vector<NetworkCommClass::Reward>{});
  for (const auto& icons : rewardObjectList_) icons->Show(bonuses);
  unithazureObject_->SetActive(FoughtType() == BattleType::STAGE && IsWin());

  // bLimitSceneOut is lifted two seconds after the screen has been set up.
  CallAfter(kSecondsBeforeLeaving, "InvokeLimitSceneOut", [this] { bLimitSceneOut = false; });
  SoundManager::Instance().PlayEffect(SoundManager::DAILY_BONUS);
}

void BattleResultMainPanel::Update() {
  // The bar moves by itself during the animation, so its percentage is read again on each frame.
  ShowPercent();
}

void BattleResultMainPanel::OnDestroy() {
  // The reference is dropped first, so that this panel no longer keeps the background in use when
  // unused resources are unloaded.
  if (backgroundTexture_) backgroundTexture_->picture = nullptr;
  Resources().UnloadUnused();
}

void BattleResultMainPanel::Clear() {
  for (const Objects* group : {&winOb, &loseOb, &endlessOb, &raidWinOb, &raidLoseOb}) {
    SetActive(*group, false);
  }
  rewardOb_->SetActive(false);
  SoundManager::Instance().StopBGM();
  step_ = Step::ADD_EXP_ANIMATION;
}

// Reads resultData_, so the answer means something only after Start has taken the result over.
bool BattleResultMainPanel::IsWin() const {
  return resultData_.battle_result == static_cast<int>(Define::BattleResult::WIN);
}

void BattleResultMainPanel::SetActive(const Objects& objects, bool active) {
  for (const auto& object : objects) object->SetActive(active);
}

void BattleResultMainPanel::CreateUnitRows() {
  for (const auto& unit : resultData_.unit) {
    // The result may name units that are not in the player's inventory; they get no row.
    if (!UserInfoManager::Instance().GetMyInventoryUnit(unit.id)) continue;
    const auto row =
        Instantiate(resultUnitItemPrefab_, &unitGrid_->Owner())->Get<BattleResultPanelUnitItem>();
    if (!row) {
      CLog::Log("error. BattleResultPanelUnitItem component is null");
      continue;
    }
    row->InitData(unit.id, unit.exp);
    resultUnitList.push_back(row);
  }
  unitGrid_->Reposition();
}

// Raids and endless battles have their own views; every other battle type uses the stage view.
void BattleResultMainPanel::ShowView() {
  if (FoughtType() == BattleType::RAID) return RaidBattleResultSetting();
  if (FoughtType() == BattleType::INFINITY_BATTLE) return ShowGroup(endlessOb, "");
  StageBattleResultSetting();
}

// Without a name the scene's own background stays.
void BattleResultMainPanel::ShowGroup(const Objects& group, std::string_view background) {
  // The group is remembered as well as activated, so that later steps know which one is on screen.
  shownGroup_ = group;
  SetActive(group, true);
  if (background.empty()) return;
  backgroundTexture_->picture =
      Resources().LoadPicture(fmt::format("Texture/UI_Background/{}", background));
}

void BattleResultMainPanel::StageBattleResultSetting() {
  if (!IsWin()) return ShowGroup(loseOb, "bg_stage_lose");
  // Only a won battle of type STAGE is recorded as a clear. Other types that come through here get
  // the same picture without the record.
  if (FoughtType() == BattleType::STAGE) ResultProfile::RecordStageClear(resultData_);
  ShowGroup(winOb, "bg_stage_win");
}

void BattleResultMainPanel::RaidBattleResultSetting() {
  GlobalSceneDataManager& shared = GlobalSceneDataManager::Instance();
  // Both records are needed by raidView_. If one is absent, the group is chosen by the battle
  // result and the detailed view is left out.
  if (!shared.raidBattleResultData || !shared.raidInfoData) {
    CLog::Warning(shared.raidBattleResultData ? "raid battle raidInfoData is null"
                                              : "raid battle raidBattleResultData is null");
    // The tap areas belong to the groups, and without one there is no way out.
    return ShowGroup(IsWin() ? raidWinOb : raidLoseOb, "");
  }
  // With the records at hand, the boss's remaining health decides the view, not battle_result. At
  // zero or below, the lobby is also told to ask for gifts.
  if (shared.raidBattleResultData->boss_hp <= 0) {
    ShowGroup(raidWinOb, "bg_raid_win");
    shared.bRequestGiftInLobby = true;
  } else {
    ShowGroup(raidLoseOb, "bg_raid_lose");
  }
  raidView_->Show(*shared.raidInfoData, *shared.raidBattleResultData);
}

// With no experience to gain, the bar starts the sequence before this returns.
void BattleResultMainPanel::TakeRewards() {
  UserInfoManager& user = UserInfoManager::Instance();
  // Kept because the loop overwrites the experience, and the bar needs the old value as its
  // starting point.
  const int expBefore = user.Exp;
  for (const auto& reward : resultData_.reward) {
    // An experience reward carries the new total, not the gain: with 300 before and a reward.exp
    // of 420, the bar starts at 300 and is given 120 to add.
    if (IsRewardKind(reward.reward_type, TemplateText::EXP)) user.Exp = reward.exp;
    if (IsRewardKind(reward.reward_type, TemplateText::COIN)) {
      ResultProfile::TakeCoins(reward);
      coinLabel->SetText(std::to_string(reward.reward_count));
    }
  }
  // The table goes in before the experience, as the bar needs the level limits to place a total
  // within a level. ShowLevel reads the bar, so it follows both.
  userLevelBar->SetTable(user.GetUserExpTable());
  userLevelBar->SetExp(expBefore);
  ShowLevel();
  userLevelBar->AddExpWithAnimation(user.Exp - expBefore,
                                    WhileAlive(&BattleResultMainPanel::OnUserLevelUpCallBack),
                                    WhileAlive(&BattleResultMainPanel::OnUserAddExpComplete));
}

void BattleResultMainPanel::OnUserLevelUpCallBack(int level) {
  // Stored before ShowLevel runs, because the detail text takes its limits from the level in the
  // profile, while the level label asks the bar.
  UserInfoManager::Instance().Level = level;
  ShowLevel();
}

void BattleResultMainPanel::ShowLevel() {
  userLvLabel->SetText(FormatText("Lv.{0}", userLevelBar->GetLevel()));
  userLvDetailLabel->SetText(ExperienceWithinLevel(UserInfoManager::Instance()));
  ShowPercent();
}

void BattleResultMainPanel::ShowPercent() {
  userLvPercentLabel->SetText(BarPercentText(userLevelBar->GetProgressBarValue()));
}

void BattleResultMainPanel::Bind(Binder& bind) {
  BIND_FIELD(userContainer_);
  BIND_FIELD(userLevelBar);
  BIND_FIELD(userLvLabel);
  BIND_FIELD(userLvDetailLabel);
  BIND_FIELD(userLvPercentLabel);
  BIND_FIELD(userTexture);
  BIND_FIELD(boosterIcon);
  BIND_FIELD(vipSprite_);
  BIND_FIELD(coinLabel);
  BIND_FIELD(resultUnitItemPrefab_);
  BIND_FIELD(unitGrid_);
  BIND_FIELD(rewardObjectList_);
  BIND_FIELD(rewardOb_);
  BIND_FIELD(unithazureObject_);
  BIND_FIELD(levelupAnimation_);
  BIND_FIELD(treasureOb_);
  BIND_FIELD(treasureSprite_);
  BIND_FIELD(backgroundTexture_);
  BIND_FIELD(winOb);
  BIND_FIELD(loseOb);
  BIND_FIELD(endlessOb);
  BIND_FIELD(raidWinOb);
  BIND_FIELD(raidLoseOb);
  BIND_FIELD(raidView_);
  BIND_METHOD(OnTouchEvent);
  BIND_METHOD(OnTouchEventLose);
  BIND_METHOD(OnCloseReward);
  BIND_METHOD(OnCloseTreasure);
}

REGISTER_COMPONENT(BattleResultMainPanel);
