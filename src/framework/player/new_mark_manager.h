// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "platform/engine/singleton.h"

// The ids of one kind that the player has come across, and which of them are still new.
class NewInfo {
 public:
  struct Data {
    std::string id_;
    bool bNew_ = true;

    BOOST_DESCRIBE_CLASS(Data, (), (id_, bNew_), (), ())
  };

  // A known id keeps its flag.
  void AddData(const std::string& id);
  // -1 when absent.
  int FindData(const std::string& id) const;
  // Marks it as seen.
  void IdentifyData(const std::string& id);
  void IdentifyDataAll();
  bool IsNewById(const std::string& id) const;
  bool IsNew() const;
  bool IsContainId(const std::string& id) const { return FindData(id) >= 0; }
  void DeleteData(const std::string& id);
  void ClearData() { List.clear(); }
  // Adds these ids and forgets all others.
  void KeepOnly(const std::vector<std::string>& ids);

  std::vector<Data> List;
};

// Keeps the "new" badges, in a save file on this device.
class NewMarkManager : public Singleton<NewMarkManager> {
 public:
  enum Kind { UNIT, RAID, GIFT, TREASURE, FRIEND, NEWS, COLLECTION, TOWER, EVENT, MAX_COUNT };
  BOOST_DESCRIBE_NESTED_ENUM(Kind, UNIT, RAID, GIFT, TREASURE, FRIEND, NEWS, COLLECTION, TOWER,
                             EVENT)

  NewInfo& GetNewInfo(Kind kind) { return newInfoArry_.at(kind); }
  void Save() const;
  void DeleteAllNewMarkData();

 private:
  static constexpr float SAVE_TERM = 60;

  void OnAwake() override;
  void OnAppPause(bool paused) override;
  void OnAppQuit() override { Save(); }
  void InvokeSave();

  std::array<NewInfo, MAX_COUNT> newInfoArry_;
};

inline NewInfo& NewMarks(NewMarkManager::Kind kind) {
  return NewMarkManager::Instance().GetNewInfo(kind);
}
