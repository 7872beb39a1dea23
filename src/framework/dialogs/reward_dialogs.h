// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialogs/dialog_base.h"
#include "network/records/reward.h"

class UISprite;
class UITexture;

// Shows a gift or a collection's reward. The record holds the new totals and the dialog shows the
// gain, so fill it before the profile is updated.
class RecvRewardDlg : public DialogBase {
 public:
  void SetRewardData(const NetworkCommClass::Reward& reward);
  // Settles duplicate units.
  void AutoPowerUp();
  void Bind(Binder& bind) override;

 private:
  void ShowUnit(int unitId);
  Vec2 UnitPictureSize(Vec2 pictureSize) const;
  void ShowSprite(const std::string& name);

  Ref<UISprite> contentSprite_;
  Ref<UITexture> contentTexture_;
  Ref<UISprite> backgroundSprite;
};

// Says in words what a beginner mission has paid. Fill it before the profile is updated.
class RecvMissionBeginnerRewardDlg : public DialogBase {
 public:
  void SetRewardMissionData(const NetworkCommClass::Reward& reward, int reward_count);
  void AutoPowerUp();
  void Bind(Binder& bind) override;
};

// Shows a stage's clear bonus. Unlike the others it puts the rewards into the profile itself.
class RewardClearDlg : public DialogBase {
 public:
  void InitReward(const std::vector<NetworkCommClass::Reward>& rewards);
  void OnTouchLoadLobbyScene();
  void Bind(Binder& bind) override;

 private:
  Ref<UISprite> rewardCoin_;
  Ref<UILabel> rewardCoinCount_;
  Ref<UISprite> rewardItem_;
  Ref<SceneObject> rewardUnitTexture;  // carries a unit icon
};
