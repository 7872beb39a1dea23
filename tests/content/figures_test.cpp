// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "content/baked_tables.h"
#include "network/models/unit_models.h"
#include "platform/storage/install_folder.h"

namespace {

// Builds three archive paths for each unit row, a stem followed by the unit's id, and requires
// each file under ContentFolder: unit 7 needs archives/AB/Texture/UnitBody/ub7.zip, for one.
TEST(ContentFigures, EveryUnitHasItsTemplateFaceAndBody) {
  for (const auto& unit : tables::Title<UnitModel>()) {
    for (const char* stem :
         {"Prefab/Units/unit_", "Texture/UnitPhotos/up", "Texture/UnitBody/ub"}) {
      const std::string archive = fmt::format("archives/AB/{}{}.zip", stem, unit.unit_id);
      tables::Require(unit, exists(ContentFolder() / archive), "has no " + archive);
    }
  }
}

}  // namespace
