// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "network/records/raid_records.h"
#include "platform/engine/asset.h"
#include "platform/engine/component.h"

// Declares the raid screen and the state its steps share. The requests run one after another and
// each leaves its result in a member for the next, while the countdowns read the same row on every
// frame. RaidChallengerPanel holds a reference back to this class to report the end of an attack.
class CharacterIconHelper;
class RaidChallengerPanel;
class RaidRewardInfoItem;
class UIButton;
class UIGrid;
class UILabel;
class UIProgressBar;

// The screen of one raid: the boss, the countdowns, the ranking and the prizes. It asks for them
// once, and from then on only counts down.
class RaidMainPanel : public Component {
 public:
  void OnJoinButtonClick();
  void OnAnotherRaidChallengerTimeEnd();
  void Bind(Binder& bind) override;

 private:
  void Start() override;
  void Update() override;

  Task RequestRaidBossList();
  void ResponsRaidBossList(const APIRaidAllRes& answer);
  void Setting();
  void ShowStatus();
  void ShowWayToJoin();
  void InvokeRaidbossTextureSetting();
  Task RequestRaidRecord();
  Task RequestRaidReward();
  void ResponsRaidReward(const std::vector<rows::RaidRankReward>& tiers);

  void OfferJoin(bool offered);
  void CountDownRaid();
  void CountDownRejoin();

  // Sorted by falling score when the rewards are requested; the place in the list gives the rank.
  std::vector<rows::RaidScore> rankPlayerList_;
  Ref<UIGrid> grid_;
  TemplatePtr raidRankItemPrefab_;
  Ref<UIProgressBar> raidBossGuageBar_;
  Ref<UILabel> remainTimeLabel;
  Ref<UILabel> bossNameLabel;
  Ref<UILabel> bossLevelLabel;
  Ref<UILabel> bossHpLabel;
  Ref<CharacterIconHelper> bossIconHelper_;
  Ref<UIButton> joinButton_;
  Ref<RaidChallengerPanel> challengerPanel_;
  std::vector<Ref<RaidRewardInfoItem>> rewardInfoList;
  Ref<SceneObject> timeOverMask;
  Ref<SceneObject> bossClearMask;
  Ref<SceneObject> bossAppearMark;
  Ref<UILabel> rejoinRemainTimeLabel;
  Ref<SceneObject> levelLimitTipLabel;
  // Must carry a matching timeStamp, since its times are seconds left on arrival and are not
  // lowered here.
  rows::Raid raidData_;
  Ref<SceneObject> loadingOb;
  // Set by Setting, and keeps Update away from raidData_ until then.
  bool isSet_ = false;
};
