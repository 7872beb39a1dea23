// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/player/player_unit_data.h"
#include "platform/engine/asset.h"
#include "platform/engine/component.h"

class TeamEditInventoryUnitItem;
class TeamSettingPanel;
class UIScrollView;

// One column of the team panel's strip. Far from the view, its items are switched off.
class InventoryColObject : public Component {
 public:
  static constexpr int MAX_ROW_COUNT = 2;

  // With bWithHazusuItem the remove button comes first.
  void InitInventoryCol(int colNumber, Ref<TeamSettingPanel> parentPanel,
                        const std::vector<UnitDataPtr>& unitList, bool bWithHazusuItem);
  // Marks the team's units, given by unique id, and those of a kind that the team has already.
  void EquipCheck(const std::vector<std::int64_t>& checklist);
  // Leaves only the team's units marked.
  void DefaultItemSetting();

  void Bind(Binder& bind) override;

 private:
  void Start() override;
  void Update() override;

  TemplatePtr inventoryUnitPrefab;
  TemplatePtr hazusuPrefab;
  TemplatePtr emptyPrefab;

  Ref<TeamSettingPanel> parentPanel_;
  Ref<UIScrollView> parentScrollView_;
  std::vector<Ref<TeamEditInventoryUnitItem>> items_;
};
