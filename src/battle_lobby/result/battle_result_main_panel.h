// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "network/records/battle_result.h"
#include "platform/engine/asset.h"
#include "platform/engine/component.h"

class BattleResultPanelUnitItem;
class ExperienceProgressBar;
class ExtraBonusIcons;
class RaidResultView;
class UIGrid;
class UILabel;
class UISprite;
class UITexture;

// The screen after a battle. It puts the result into the profile, fills the bars, presents the
// prizes one after another, and leads on to the retry question or home.
class BattleResultMainPanel : public Component {
 public:
  enum class Step {
    ADD_EXP_ANIMATION,
    LEVELUP_EFFECT,
    DETECT_TREASURE,
    REWARD_EFFECT,
    REQUEST_FRIEND,
    COMPLETE
  };

  const NetworkCommClass::BattleResult& GetResultData() const { return resultData_; }

  // The tap areas of the won and of the lost views.
  void OnTouchEvent();
  void OnTouchEventLose();
  void OnCloseReward();
  void OnCloseTreasure();
  void Bind(Binder& bind) override;

 private:
  using Objects = std::vector<Ref<SceneObject>>;

  // Setting the screen up.
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void Clear();
  bool IsWin() const;
  void CreateUnitRows();
  void ShowView();
  void ShowGroup(const Objects& group, std::string_view background);
  void StageBattleResultSetting();
  void RaidBattleResultSetting();
  void TakeRewards();
  void ShowLevel();
  void ShowPercent();
  void OnUserLevelUpCallBack(int level);
  static void SetActive(const Objects& objects, bool active);

  // The sequence. Each stage passes on to the next when it has nothing to show.
  void OnUserAddExpComplete(int level);
  void LevelupEventCallback();
  void OnPromotionCode(const std::string& id);
  void RewardEffect();
  void ShowExtraBonusView(bool shown);
  void DetectTreasure();
  void OfferFriendship();

  // Leaving.
  bool TapLeaves();
  void RewardClearBonusCallback(const std::string& buttonId);
  Task ClaimClearBonus();

  Ref<SceneObject> userContainer_;
  Ref<ExperienceProgressBar> userLevelBar;
  Ref<UILabel> userLvLabel;
  Ref<UILabel> userLvDetailLabel;
  Ref<UILabel> userLvPercentLabel;
  Ref<UITexture> userTexture;
  Ref<SceneObject> boosterIcon;
  Ref<SceneObject> vipSprite_;
  Ref<UILabel> coinLabel;

  TemplatePtr resultUnitItemPrefab_;
  Ref<UIGrid> unitGrid_;
  std::vector<Ref<BattleResultPanelUnitItem>> resultUnitList;

  std::vector<Ref<ExtraBonusIcons>> rewardObjectList_;
  Ref<SceneObject> rewardOb_;
  Ref<SceneObject> unithazureObject_;
  Ref<SceneObject> levelupAnimation_;
  Ref<SceneObject> treasureOb_;
  Ref<UISprite> treasureSprite_;

  Ref<UITexture> backgroundTexture_;
  Objects winOb;
  Objects loseOb;
  Objects endlessOb;
  Objects raidWinOb;
  Objects raidLoseOb;
  Objects shownGroup_;
  Ref<RaidResultView> raidView_;

  Step step_ = Step::ADD_EXP_ANIMATION;
  NetworkCommClass::BattleResult resultData_;
  bool bLimitSceneOut = true;
  bool bBattleResultEnd = false;
};
