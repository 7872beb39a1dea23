// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// The catalogue paths of the archives that a battle uses.
struct BattleAssetPaths {
  static constexpr std::string_view kRoot = "Assets/ABResource/Resources/";

  static std::string UnitPrefab(int id);
  static std::string MissilePrefab(int id);
  static std::string EffectPrefab(int id);
  static std::string StagePrefab();
  static std::string StageSheet(int index);
  static std::string UnitPhoto(int id);
  static std::string UnitSound(const std::string& name);
  static std::string SkillIconSheet();
  // These four go by the skill's type.
  static std::string LeaderSkillIcon(int type);
  static std::string LeaderSkillCutin(int type);
  static std::string LeaderSkillText(int type);
  static std::string LeaderSkillSound(int type);
};
