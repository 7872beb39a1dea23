// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/asset.h"
#include "startup/notice/daily_bonus_item_ui.h"

class UIGrid;

// Shows the seven days of the login bonus and stamps today's.
class DailyBonusPanel : public Component {
 public:
  // A tap reports "OnClick".
  using EventCallback = std::function<void(const std::string& eventMsg)>;

  void ShowPanel(const std::vector<DailyBonusItem>& itemList, int getIndex, EventCallback callback);
  void SetRemindDay(int day);
  void HidePanel();
  void OnClick();

  void Bind(Binder& bind) override;

 private:
  void Start() override;
  void InvokeGetBonus();

  TemplatePtr itemPrefab_;
  Ref<UIGrid> itemGrid_;
  Ref<UILabel> getLabel_;
  Ref<UILabel> remindDayLabel_;
  EventCallback eventCallback_;
  Ref<DailyBonusItemUI> getIndexOb_;
};
