// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/asset.h"
#include "units/list/update_unit_panel.h"
#include "units/team/team_unit_card.h"

// One card of the unit list. A tap opens the details.
class InventoryUnit : public TeamUnitCard {
 public:
  void InitUnitScrollItem(std::string name, Ref<IUpdateUnitPanel> parentPanel, UnitDataPtr data);
  void OnClick();
  void OnCharacterClick();
  void Bind(Binder& bind) override;

 private:
  // Every drag scrolls the list.
  void Lift() override {}

  Ref<SceneObject> newMark;
  Ref<UISprite> backgroundSprite;
  Ref<IUpdateUnitPanel> list_;
};

// One row of the unit list.
class InventoryRowObject : public Component {
 public:
  static constexpr size_t MAX_COL_COUNT = 7;

  void InitInventoryRow(int colNumber, Ref<IUpdateUnitPanel> parentPanel,
                        std::span<const UnitDataPtr> unitList, bool bWithHazusuItem);
  void Bind(Binder& bind) override;

 private:
  TemplatePtr inventoryUnitPrefab;
  TemplatePtr hazusuPrefab;
};
