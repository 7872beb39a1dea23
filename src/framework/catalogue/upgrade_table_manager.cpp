// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/catalogue/upgrade_table_manager.h"

#include "framework/services/rule_book.h"
#include "network/client/network_processer.h"
#include "platform/engine/clog.h"

void UpgradeTableManager::RequestUpgradePrice() {
  RuleBook::SendProcess(APICommand::UPGRADE_PRICE_ALL, APIPlayerUpgradePriceAllReq{},
                        Callback(&UpgradeTableManager::ResponsUpgradePrice), false);
}

void UpgradeTableManager::ResponsUpgradePrice(const Answer& answer) {
  const auto response = NetworkProcesser::RecvProcess<APIPlayerUpgradePriceAllRes>(answer);
  if (response.IsError()) return;
  cost.clear();
  for (const auto& row : response.field) cost.push_back(row.cost);
  if (!bSettingComplete) RequestUpgradeTable();
}

void UpgradeTableManager::RequestUpgradeTable() {
  RuleBook::SendProcess(APICommand::UPGRADE_ALL, APIUpgradeAllReq{},
                        Callback(&UpgradeTableManager::ResponsUpgradeTable), false);
}

void UpgradeTableManager::ResponsUpgradeTable(const Answer& answer) {
  const auto response = NetworkProcesser::RecvProcess<APIUpgradeAllRes>(answer);
  if (response.IsError()) return;
  SetData(response.field);
  bSettingComplete = true;
}

void UpgradeTableManager::SetData(std::vector<APIUpgradeAllRes::Field> fieldList) {
  tableData = std::move(fieldList);
  CLog::Log("upgrade table ok");
}

APIUpgradeAllRes::Field UpgradeTableManager::Row(int level) const {
  return IsMax(level) ? APIUpgradeAllRes::Field{} : tableData.at(level);
}
