// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/player/new_mark_manager.h"
#include "platform/engine/component.h"

namespace rows {
struct VideoTimes;
}

// The window that the menu button opens.
class LobbyManuPanel : public Component {
 public:
  void ShowPanel();
};

// Opens the menu, and wears a mark while anything inside it is new.
class LobbyMenuButton : public Component {
 public:
  void OnClick();
  void GetMarkData();
  void CheckUpgrade();
  void CheckUnit() { ShowMark(*unitMark_, NewMarkManager::UNIT); }
  void CheckCollection();
  void CheckGift() { ShowMark(*giftMark_, NewMarkManager::GIFT); }
  void CheckOption() { ShowMark(*optionMark_, NewMarkManager::NEWS); }
  // Marks the shop as soon as one of its videos can be watched.
  void RequestVideoTime();
  void CheckShop();
  void Bind(Binder& bind) override;

 private:
  void Start() override { GetMarkData(); }
  void ShowMark(SceneObject& mark, NewMarkManager::Kind kind);
  void AwaitShopVideo(const rows::VideoTimes& watched);

  Ref<LobbyManuPanel> panel;
  Ref<SceneObject> newMark_;
  Ref<SceneObject> towerMark_;
  Ref<SceneObject> unitMark_;
  Ref<SceneObject> collectionMark_;
  Ref<SceneObject> shopMark_;
  Ref<SceneObject> giftMark_;
  Ref<SceneObject> optionMark_;
  bool isMark_ = false;
  bool bClick = false;
};
