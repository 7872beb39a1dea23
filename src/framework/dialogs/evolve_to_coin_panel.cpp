// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialogs/evolve_to_coin_panel.h"

#include "framework/catalogue/sc_comm_valuse.h"
#include "framework/catalogue/unit_info_manager.h"
#include "framework/player/user_info_manager.h"
#include "network/shared/template_text.h"
#include "platform/engine/binder.h"
#include "platform/engine/clog.h"
#include "platform/text/format.h"
#include "platform/ui/ui_label.h"

namespace {

// Sums up units that were turned into coins, as a total and as a list with one line per name.
// InitLabelPanel gathers both in one pass, credits the profile if asked to, logs the grant and
// fills the labels.
std::string ListOf(const OrderedMap<std::string, int>& counts) {
  std::string text;
  for (const auto& [name, count] : counts) {
    text += count > 1 ? FormatText("{0} × {1}\n", name, count) : name + "\n";
  }
  return text;
}

}  // namespace

void EvolveToCoinPanel::InitLabelPanel(const std::vector<UnitDataPtr>& UnitList, bool addCoin) {
  // An empty list is logged but does not stop the panel, which then shows zeros.
  if (UnitList.empty()) CLog::Error("PowerupResult Popup gain error data");
  OrderedMap<std::string, int> counts;
  int sumCoin = 0;
  for (const UnitDataPtr& unit : UnitList) {
    const UnitInfo& master = UnitInfoManager::Instance().RequireUnitInfo(unit->UnitId);
    // Counted by name, so units with different ids but the same name share a line.
    ++counts[master.name];
    sumCoin += ScCommValuse::UnitChangePrice(master.rare);
  }

  UserInfoManager& user = UserInfoManager::Instance();
  if (addCoin) {
    // Free and other coins share one maximum. Were it 100, with 30 in Coin, 60 in FreeCoin and 20
    // to add, FreeCoin would become min(80, 70) = 70.
    user.FreeCoin =
        std::min(user.FreeCoin + sumCoin, TemplateText::GAME_VALUE::MAX_COIN - user.Coin);
  }
  user.LogFreeGrant("add_coin_log", sumCoin, "unit_merge");

  labelText1->SetText(FormatText("{0}体のキャラが夢の欠片に変わって", UnitList.size()));
  labelText2->SetText(FormatText("夢の欠片を{0}個ゲットしたゾ", sumCoin));
  scrollText->SetText(ListOf(counts));
}

void EvolveToCoinPanel::Bind(Binder& bind) {
  DialogBase::Bind(bind);
  BIND_FIELD(labelText1);
  BIND_FIELD(labelText2);
  BIND_FIELD(scrollText);
}

REGISTER_COMPONENT(EvolveToCoinPanel);
