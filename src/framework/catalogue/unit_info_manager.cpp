// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/catalogue/unit_info_manager.h"

#include "framework/player/player_unit_data.h"
#include "network/shared/growth.h"
#include "platform/engine/clog.h"

namespace {

struct UnitEtcInfo {
  std::map<int, float> growValue_;
  std::vector<rows::SellPrice> unitPriceList_;
  std::map<int, APIUnitSpecialAllRes::Field> unitSpecialList_;
};

UnitEtcInfo& EtcInfo() {
  return PerRun<UnitEtcInfo>();
}

template <class Value>
Value ValueOrZero(const std::map<int, Value>& table, int key) {
  return table.contains(key) ? table.at(key) : 0;
}

}  // namespace

void UnitCompositionMasterData::SetScPercentTable(
    const std::vector<APICompositionScPercentAllRes::Field>& list) {
  scStatusUpPercentTable_.clear();
  scExpUpPercentTable_.clear();
  // A count given twice keeps its first row rather than failing the whole table.
  for (const auto& row : list) {
    scStatusUpPercentTable_.emplace(row.sc_count, row.ability_percent);
    scExpUpPercentTable_.emplace(row.sc_count, row.composition_percent);
  }
}

void UnitCompositionMasterData::SetRareExpTable(
    const std::vector<APICompositionRareExpAllRes::Field>& list) {
  rareExpTable_.clear();
  for (const auto& row : list) rareExpTable_.emplace(row.rare, row.exp);
}

int UnitCompositionMasterData::GetRareExp(int rare) const {
  return ValueOrZero(rareExpTable_, rare);
}

int UnitCompositionMasterData::GetScExpUpPercent(int scCount) const {
  return ValueOrZero(scExpUpPercentTable_, scCount);
}

int UnitCompositionMasterData::GetScStatusUpPercent(int scCount) const {
  return ValueOrZero(scStatusUpPercentTable_, scCount);
}

void UnitInfoManager::SetUnitInfo(const std::vector<UnitInfo>& data) {
  unitInfoList.clear();
  positionById_.clear();
  for (const UnitInfo& unit : data) {
    if (positionById_.emplace(unit.unit_id, unitInfoList.size()).second) {
      unitInfoList.push_back(unit);
    } else {
      CLog::Error(fmt::format("unit id is duplicate : {}", unit.unit_id));
    }
  }
  bSettingComplete = true;
}

void UnitInfoManager::ReloadUnitJsonData() {
  SetUnitInfo(std::vector(unitInfoList));
}

const UnitInfo* UnitInfoManager::GetUnitInfo(int id) const {
  const auto position = positionById_.find(id);
  return position == positionById_.end() ? nullptr : &unitInfoList[position->second];
}

const UnitInfo& UnitInfoManager::RequireUnitInfo(int id) const {
  const UnitInfo* unit = GetUnitInfo(id);
  if (!unit) throw std::out_of_range(fmt::format("the catalogue has no unit {}", id));
  return *unit;
}

std::vector<int> UnitInfoManager::GetUnitIdList() const {
  std::vector<int> ids;
  for (const UnitInfo& unit : unitInfoList) ids.push_back(unit.unit_id);
  return ids;
}

int UnitInfoManager::GetUnitLevel(int exp) const {
  return LevelForExp(unitExpTable_, exp);
}

int UnitInfoManager::GetCompositionExp(const UnitDataPtr& materialUnitData, int eventRate) const {
  if (!materialUnitData) return 0;
  const PlayerUnitData& material = *materialUnitData;
  const CompositionSteps steps = CompositionExpSteps(
      {unitCompositionMasterData_.GetRareExp(RequireUnitInfo(material.UnitId).rare), material.Exp,
       GetScExpUpPercent(material.SpecialComposeCount), eventRate});
  CLog::Log(fmt::format("rare Exp : {}", steps.rareExp));
  CLog::Log(fmt::format("rangerLvExp : {}", steps.levelExp));
  CLog::Log(fmt::format("scCountExpRate : {}", steps.scRate));
  CLog::Log(fmt::format("result exp : {}", steps.resultExp));
  CLog::Log(fmt::format("event  exp : {}", steps.exp));
  return steps.exp;
}

void UnitEtcInfoMaster::Init() {
  EtcInfo() = {};
}

void UnitEtcInfoMaster::AddGrowType(int index, float value) {
  EtcInfo().growValue_.emplace(index, value);
}

float UnitEtcInfoMaster::GetGrowValue(int index) {
  return ValueOrZero(EtcInfo().growValue_, index);
}

void UnitEtcInfoMaster::AddUnitSpecial(int index, const APIUnitSpecialAllRes::Field& value) {
  EtcInfo().unitSpecialList_.emplace(index, value);
}

const APIUnitSpecialAllRes::Field* UnitEtcInfoMaster::GetUnitSpecial(int index) {
  const auto& list = EtcInfo().unitSpecialList_;
  return list.contains(index) ? &list.at(index) : nullptr;
}

void UnitEtcInfoMaster::AddUnitPrice(int rare, int level, int price) {
  EtcInfo().unitPriceList_.push_back({rare, level, price});
}

int UnitEtcInfoMaster::GetUnitPrice(int rare, int level) {
  return UnitSellPrice(EtcInfo().unitPriceList_, rare, level).value_or(-1);
}
