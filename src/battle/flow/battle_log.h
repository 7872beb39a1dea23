// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/core/cds.h"
#include "platform/engine/component.h"

// Writes a running battle to a save file, so that one that was cut off can be reported at the next
// start.
class BattleLog : public Component {
 public:
  // Reads the file, or creates it.
  void LoadLog(std::string fileName);
  // Starts the file afresh.
  void InitLog(std::string fileName);

  void BattleLogStart();
  // Logs on after a continue, with the time and the items so far.
  void BattleLogResume();
  void BattleLogEnd();
  void TemporarySave();

  void AddSpawnCount(int unitId);
  void UseItem(int index);
  void AddPreviousSpawnsComplete() { ++previousSpawnsCompletCount_; }

  int GetPreviousSpawnsCompleteCount() const { return previousSpawnsCompletCount_; }
  // In order of use.
  std::vector<int> GetUsedItemList() const;
  bool IsBattleComplete() const;

  // A stage battle's end, kept until the server has taken it, so that one lost to a cancel or a
  // kill is reported at the next start.
  struct UnreportedEnd {
    std::string battleToken;
    int result = 0;
    int playtime = 0;
    std::vector<int> usedItems;
  };
  void NoteEnd(int result, int playtime);
  void NoteEndReported();
  std::optional<UnreportedEnd> EndToReport() const;
  const std::string& GetBattleToken() const { return battleToken; }
  // The file in words, for diagnosis.
  std::string LogString() const;

 private:
  void Update() override;
  void OnAppPause(bool paused) override;
  void OnDestroy() override;
  void CreateLogData();
  void StoreProgress();
  void StoreTemporary();
  Task IntervalLog();

  std::optional<CDS> cds_;
  std::string fileName_;
  OrderedMap<std::string, int> spawnCountList;
  OrderedMap<std::string, float> useSkillItemList;  // the time of use, by item index
  std::string battleToken;
  bool bLogStart = false;
  float curTime = 0;
  int previousSpawnsCompletCount_ = 0;
};
