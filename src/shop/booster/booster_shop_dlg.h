// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialogs/dialog_base.h"
#include "platform/time/date_time.h"

class BoosterItem;
struct BoosterActivation;

// Sells the timed experience boosters, and counts down the one that runs.
class BoosterShopDlg : public DialogBase {
 public:
  void Bind(Binder& bind) override;

  // The device's preferences. HasKey only logs whether the key is there.
  static void HasKey(const std::string& KeyName);
  static int Getint(const std::string& KeyName);
  static void SetInt(const std::string& KeyName, int Value);

 private:
  void Start() override;
  void Update() override;

  Task RequestBoosterList();
  void ShowItem();
  Task RequestServerTime();
  void SetServerTime(DateTime time);

  void UpdateLabel();
  void ShowRunning(bool running);
  void ShowVideoOffer(bool running, double passed);
  void SetIsVideo(int value);

  void OnBuyButton(int id);
  void BuyItemAnswer(const std::string& buttonId);
  void MoveShopAnswer(const std::string& buttonId);
  void RequestActiveBooster();
  void OnActivation(const BoosterActivation& activation);
  void Waiting();

  std::vector<Ref<BoosterItem>> boosterItem_;
  Ref<UILabel> amountSealLabel_;
  Ref<UILabel> activeBoosterSecLabel_;
  Ref<SceneObject> activeBooster_;
  Ref<SceneObject> deActiveBooster;
  Ref<SceneObject> deActiveBoosterVideoBtn;  // stands in while the video cannot be taken
  Ref<UILabel> cooldownVideo;
  Ref<SceneObject> viewObject_;
  int buyItemId_ = 0;
  int isVideo = 0;           // 0 hides the video's countdown while its own booster runs
  DateTime now_datetime;     // the server's time as last read
  double sinceRead_ = 0;     // game seconds since then
  double deltaCoolTime = 0;  // game seconds that the video's cool time has run on since then
  double timer_ = 0;
  bool setTimer_ = false;
};
