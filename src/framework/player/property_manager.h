// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/asset.h"
#include "platform/engine/singleton.h"

class ClearTicketDisplay;
class CoinDisplay;
class HeartDisplay;
class SealDisplay;

// Says which counters a scene's currency bar shows. It sits on the object tagged "Property".
class PropertySetting : public Component {
 public:
  int Flags() const;
  void Bind(Binder& bind) override;

 private:
  bool coinDisplay_ = false;
  bool sealDisplay_ = false;
  bool heartDisplay_ = false;
  bool raidHeartDisplay_ = false;
  bool clearTicketDisplay_ = false;
};

// Builds the currency bar in every scene that has one, and keeps it up to date.
class PropertyManager : public Singleton<PropertyManager> {
 public:
  enum Display { NONE = 0, COIN = 1, SEAL = 2, HEART = 4, RAID_HEART = 8, CLEAR_TICKET = 16 };

  void OnSceneLoaded(int level);
  void ShowSetting(int displayFlag);
  void ClearDisplay();
  // Shows this kind of stamina in place of the other.
  void ChangeHeart(Display heartDisplay);
  // Shows the coins less this price.
  void CoinSubtraction(int value);
  int GetCoinSubtraction() const;

  void Bind(Binder& bind) override;

 private:
  void OnAwake() override { Owner().KeepAcrossScenes(); }
  void Update() override;
  void FitToScreen();
  void Refresh();
  template <class T>
  Ref<T> Place(Display display, const TemplatePtr& source, SceneObject& anchor, float& right);

  int xClearance_ = 0;
  TemplatePtr coinDisplayOb_;
  TemplatePtr sealDisplayOb_;
  TemplatePtr heartDisplayOb_;
  TemplatePtr raidHeartDisplayOb_;
  TemplatePtr clearTicketDisplayOb_;

  Ref<CoinDisplay> coinDisplay_;
  Ref<SealDisplay> sealDisplay_;
  Ref<HeartDisplay> heartDisplay_;
  Ref<HeartDisplay> raidHeartDisplay_;
  Ref<ClearTicketDisplay> clearTicketDisplay_;
  int nowDisplayFlag_ = NONE;
  Ref<SceneObject> anchor_;  // of the counters
  float timer_ = 0;
};
