// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "network/records/growth_records.h"
#include "network/records/master_records.h"
#include "platform/engine/singleton.h"

class PlayerUnitData;

// What special compositions and material units are worth. A missing entry is 0.
class UnitCompositionMasterData {
 public:
  void SetScPercentTable(const std::vector<APICompositionScPercentAllRes::Field>& list);
  void SetRareExpTable(const std::vector<APICompositionRareExpAllRes::Field>& list);
  int GetRareExp(int rare) const;
  int GetScExpUpPercent(int scCount) const;
  int GetScStatusUpPercent(int scCount) const;

 private:
  std::map<int, int> scStatusUpPercentTable_;
  std::map<int, int> scExpUpPercentTable_;
  std::map<int, int> rareExpTable_;
};

// The catalogue of units, with their experience and composition tables.
class UnitInfoManager : public Singleton<UnitInfoManager> {
 public:
  // The first record of an id wins.
  void SetUnitInfo(const std::vector<UnitInfo>& data);
  bool IsSettingComplete() const { return bSettingComplete; }
  // Null for an unknown id. Good until the catalogue is replaced.
  const UnitInfo* GetUnitInfo(int id) const;
  // The same, but an unknown id throws.
  const UnitInfo& RequireUnitInfo(int id) const;
  std::vector<int> GetUnitIdList() const;
  // In the order accepted.
  const std::vector<UnitInfo>& GetUnitInfoJsonData() const { return unitInfoList; }
  void ReloadUnitJsonData();

  void SetUnitExpTable(std::vector<int> table) { unitExpTable_ = std::move(table); }
  const std::vector<int>& GetUnitExpTable() const { return unitExpTable_; }
  // Tops out one below the table's length.
  int GetUnitLevel(int exp) const;

  void SetCompositionMasterDataScPercent(
      const std::vector<APICompositionScPercentAllRes::Field>& list) {
    unitCompositionMasterData_.SetScPercentTable(list);
  }
  void SetCompositionMasterDataRareExp(
      const std::vector<APICompositionRareExpAllRes::Field>& list) {
    unitCompositionMasterData_.SetRareExpTable(list);
  }
  int GetScStatusUpPercent(int scCount) const {
    return unitCompositionMasterData_.GetScStatusUpPercent(scCount);
  }
  int GetScExpUpPercent(int scCount) const {
    return unitCompositionMasterData_.GetScExpUpPercent(scCount);
  }
  // The experience that a material gives; eventRate is a bonus in percent.
  int GetCompositionExp(const std::shared_ptr<PlayerUnitData>& materialUnitData,
                        int eventRate) const;

  std::vector<int> unitExpTable_;  // entry i is the total at which level i + 1 begins

 private:
  void OnAwake() override { Owner().KeepAcrossScenes(); }

  std::vector<UnitInfo> unitInfoList;
  std::map<int, size_t> positionById_;
  UnitCompositionMasterData unitCompositionMasterData_;
  bool bSettingComplete = false;
};

// Growth exponents, sale prices and special units. The first entry for a key wins.
struct UnitEtcInfoMaster {
  static void Init();

  static void AddGrowType(int index, float value);
  // 0 for an unknown type.
  static float GetGrowValue(int index);

  static void AddUnitSpecial(int index, const APIUnitSpecialAllRes::Field& value);
  static const APIUnitSpecialAllRes::Field* GetUnitSpecial(int index);
  static bool IsSpecialUnit(int unitid) { return GetUnitSpecial(unitid) != nullptr; }

  static void AddUnitPrice(int rare, int level, int price);
  // -1 when there is none.
  static int GetUnitPrice(int rare, int level);
};
