// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "network/shared/define.h"
#include "platform/engine/component.h"

class UILabel;
class UIToggle;

// A help item's toggle with its price. A press changes its look only: nothing is bought.
class BattleLobbyHelpItem : public Component {
 public:
  static constexpr int kPrice = 600;  // coins

  // Items are not chosen here, so there is nothing to take back.
  void DeselectItem() {}

  void Bind(Binder& bind) override;

 private:
  void Start() override;

  Define::BattleHelpItemIndex index = Define::BattleHelpItemIndex::NONE;
  Ref<UILabel> priceLabel;
  Ref<UILabel> nameLabel;
  Ref<UIToggle> uitoggle;
  int priceItem = kPrice;
};

// Marks the container of the help items.
class ItemSkillsController : public Component {};
