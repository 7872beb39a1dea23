// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "network/shared/define_enums.h"
#include "platform/engine/component.h"

struct Answer;

// Uses one kind of battle item, once in a battle. Without stock it offers to buy some on the spot.
class SkillItemButton : public Component {
 public:
  void ActivateButton();
  // Whether the item has been used in this battle.
  bool IsUsed() const { return bUse_; }

  void Bind(Binder& bind) override;

 private:
  void Start() override { CheckActivateType(); }
  void Update() override;
  void CheckActivateType();
  void OnClick();
  void UseItem();
  void DeactivaeButton();
  void OfferPurchase();
  void ItemBuyCallback(const std::string& buttonId);
  void RequestBuyItem();
  void ResponseItemBuy(const Answer& answer);
  int ItemId() const { return static_cast<int>(skillIndex); }
  bool HasStock() const;
  int Price() const;

  Define::SkillItemIndex skillIndex = Define::SkillItemIndex::NONO;
  float timer_ = 0;
  bool bUse_ = false;
};
