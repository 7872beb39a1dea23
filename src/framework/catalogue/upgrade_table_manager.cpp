#include "framework/catalogue/upgrade_table_manager.h"

#include "framework/core/clog.h"
#include "network/client/network_processer.h"
#include "rules/player/player_function.h"

void UpgradeTableManager::RequestUpgradePrice() {
  NetworkProcesser::SendProcess(APICommand::UPGRADE_PRICE_ALL, APIPlayerUpgradePriceAllReq{},
                                Callback(&UpgradeTableManager::ResponsUpgradePrice),
                                PlayerFunction::upgrade_price_all, false);
}

void UpgradeTableManager::ResponsUpgradePrice(const Answer& answer) {
  const auto response = NetworkProcesser::RecvProcess<APIPlayerUpgradePriceAllRes>(answer);
  if (response.IsError()) return;
  cost.clear();
  for (const auto& row : response.field) cost.push_back(row.cost);
  if (!bSettingComplete) RequestUpgradeTable();
}

void UpgradeTableManager::RequestUpgradeTable() {
  NetworkProcesser::SendProcess(APICommand::UPGRADE_ALL, APIUpgradeAllReq{},
                                Callback(&UpgradeTableManager::ResponsUpgradeTable),
                                PlayerFunction::upgrade_all, false);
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
