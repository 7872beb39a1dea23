// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/json/json.h"
#include "platform/storage/save_file.h"
#include "platform/text/ordered_map.h"

// A local save file of keys and JSON values. Nothing reaches the device before Save. A file or a
// value that cannot be read counts as absent.
class CDS {
 public:
  CDS() = default;
  explicit CDS(std::string fileName);

  template <class T>
  void AddData(const std::string& key, const T& data) {
    AddText(key, json::Write(data));
  }

  template <class T>
  std::optional<T> GetData(const std::string& key) const {
    const std::string* text = FindText(key, kMiss);
    return text ? json::TryRead<T>(*text) : std::nullopt;
  }
  template <class T>
  T GetData(const std::string& key, T defaultData) const {
    return GetData<T>(key).value_or(std::move(defaultData));
  }
  template <class T>
  std::optional<std::vector<T>> GetListTypeData(const std::string& key) const {
    const std::string* text = FindText(key, kListMiss);
    return text ? json::TryRead<std::vector<T>>(*text) : std::nullopt;
  }

  // Keys that only the file has stay in it.
  void Save();
  // Saves without waiting for the disk, for a save that comes while the game plays.
  void SaveSoon();
  // Keys that are already in memory keep their value. False when there is no file.
  bool Load();
  bool CheckDataFileExists() const;
  void DeleteDataFile() const;

  // The running battle, its ring of logs and the new marks are what a run leaves for the next,
  // and live apart from the settings.
  static bool IsState(std::string_view fileName);

 private:
  static constexpr char kBattleLogPrefix[] = "battlelog_";
  static constexpr char kBattleControl[] = "battle_control_data";
  static constexpr char kNewMarks[] = "NewFlag";

  SaveFile File() const;
  static constexpr char kMiss[] = "CDS GetData Fail : not found key";
  static constexpr char kListMiss[] = "CDS DataSaveManager GetListTypeData Fail : not found key";

  void AddText(const std::string& key, std::string text);
  // Logs the miss line when the key is absent.
  const std::string* FindText(const std::string& key, std::string_view missLine) const;

  OrderedMap<std::string, std::string> saveData_;
  std::string fileName_;
};
