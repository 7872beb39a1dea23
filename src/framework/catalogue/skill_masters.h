// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <string>

#include "network/shared/define_enums.h"
#include "platform/engine/asset.h"

struct UnitInfo;

// A leader skill. Its effect grows from the least to the most with the leader's level.
struct LeaderSkillInfo {
  void SetLevel(int level, const UnitInfo& unitinfo);
  // The most until a level is set.
  double GetCurrentValue() const { return currentLevel_ != 0 ? currentValue_ : maxValuse_; }

  int id_ = 0;
  Define::LeaderSkillType type_ = Define::LeaderSkillType::MAX_COUNT;
  double minValuse_ = 0;
  double maxValuse_ = 0;
  double coolTime_ = 0;
  double activeTime_ = 0;
  std::string desc_;
  std::string name_;
  int currentLevel_ = 0;
  double currentValue_ = 0;
};

// The leader skills by id. The first record of an id wins.
struct LeaderSkillMaster {
  static void Init();
  static void SetMaster(LeaderSkillInfo info);
  // A row of the catalogue's answer; type is a Define::LeaderSkillType.
  static void SetMaster(int id, int type, double minVal, double maxVal, double coolTime,
                        double activeTime, std::string desc, std::string name);
  // Null for an unknown id.
  static const LeaderSkillInfo* GetLeaderSkillInfo(int id);
  static const std::map<int, LeaderSkillInfo>& LeaderSkillInfoList();
};

// The downloaded picture of a leader skill's type.
struct LeaderSkillIcon {
  static PicturePtr GetIcon(int type);
};

// The battle items by Define::SkillItemIndex. The first record of an id wins.
struct SkillItemMaster {
  struct SkillItemInfo {
    std::string name_;
    int price_ = 0;  // coins for one
    std::string desc_;
  };

  static void Init();
  static void SetMaster(int id, std::string name, std::string desc, int price);
  static const std::map<int, SkillItemInfo>& SkillInfoList();
};
