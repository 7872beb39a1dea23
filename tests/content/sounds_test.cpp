// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "content/baked_tables.h"
#include "network/models/unit_models.h"
#include "platform/storage/install_folder.h"

namespace {

// Checks that each unit has a sound for its five actions and each leader skill one for its type.
// The tests pass a path below archives/AB/Sound without its extension, so unit 7 with action "ah"
// needs Unit/us7ah.zip.
bool HasArchive(const std::string& sound) {
  return std::filesystem::exists(ContentFolder() / "archives/AB/Sound" / (sound + ".zip"));
}

TEST(ContentSounds, EveryUnitAndLeaderSkillHasItsSounds) {
  for (const auto& unit : tables::Title<UnitModel>()) {
    for (const char* action : {"a", "ah", "c", "d", "s"}) {
      const std::string sound = fmt::format("Unit/us{}{}", unit.unit_id, action);
      tables::Require(unit, HasArchive(sound), "has no sound " + sound);
    }
  }
  for (const auto& skill : tables::Title<UnitLeaderSkillModel>()) {
    const std::string sound = fmt::format("LeaderSkill/ls_sound_{}", skill.type);
    tables::Require(skill, HasArchive(sound), "has no sound " + sound);
  }
}

}  // namespace
