// SPDX-License-Identifier: GPL-3.0-or-later
#include <fmt/format.h>

#include "content/baked_tables.h"
#include "network/models/gashapon_models.h"
#include "network/models/news_models.h"
#include "network/models/stage_models.h"
#include "network/models/unit_models.h"
#include "platform/engine/resources.h"
#include "platform/engine/sprite.h"
#include "platform/storage/install_folder.h"
#include "support/engine_test.h"

namespace {

using SceneryTest = EngineTest;

// Checks that the pictures named by table rows exist as files, and that sprites asked for by name
// or number can be loaded. The first test only looks at the file system and reports a missing file
// against the row that names it. The other two load through Resources(), with paths that join a
// sheet and a sprite name by '#'.
template <class Row>
void RequireBaked(const tables::Placed<Row>& row, const std::filesystem::path& file) {
  tables::Require(row, std::filesystem::exists(ContentFolder() / file),
                  "has no picture " + file.string());
}

template <class Row>
void RequireArchive(const tables::Placed<Row>& row, const std::string& picture) {
  // An extension in the table is replaced and a missing one added, so both "a.png" and "a" lead to
  // a.zip.
  RequireBaked(row, std::filesystem::path("archives/AB/" + picture).replace_extension(".zip"));
}

TEST_F(SceneryTest, EveryPictureThatATableNamesIsBaked) {
  for (const auto& notice : tables::Title<TitleDataNoticeBanner>()) {
    // Keeps the address from its last "web/" on, so one that ends in /web/a.png is sought as
    // web/a.png under ContentFolder. Without that part substr throws std::out_of_range.
    RequireBaked(notice, notice.image_url.substr(notice.image_url.rfind("web/")));
  }
  for (const auto& banner : tables::Title<Gashapon>()) {
    RequireArchive(banner, "Sprite/Gacha/" + banner.image_url);
  }
  for (const auto& event : tables::Title<EventStage>()) {
    RequireArchive(event, "Sprite/EventStage/" + event.event_image_name);
  }
  for (const auto& news : tables::Server<rows::News>("news")) {
    // News may come without a picture; only a path that is given must exist.
    if (!news.img_path.empty()) RequireArchive(news, "Sprite/News/" + news.img_path);
  }
  for (const auto& skill : tables::Title<UnitLeaderSkillModel>()) {
    for (const char* picture : {"Icon/ls", "Cutin/ls_cutin_", "Text/ls_text_"}) {
      RequireArchive(skill, fmt::format("Texture/LeaderSkill/{}{}", picture, skill.type));
    }
  }
}

TEST_F(SceneryTest, SheetsHoldTheSpritesThatTheGameAsksForByName) {
  std::vector<std::string> paths;
  for (const char* tower : {"lighthouse", "spire"}) {
    for (const char* name : {"no_damage", "damage_1", "damage_2", "bands", "eye", "eye_closed",
                             "eye_crying", "sweat", "body_hurt", "damage_effect"}) {
      paths.push_back(fmt::format("AB/Parts/Tower/{}#{}", tower, name));
    }
  }
  for (int level = 1; level <= 8; ++level) {
    paths.push_back(fmt::format("Tower/crystalBall#ball_lv{}", level));
  }
  for (int piece = 1; piece <= 90; ++piece) {
    paths.push_back(fmt::format("Texture/treasures#{}", piece));
  }

  for (const std::string& path : paths) {
    EXPECT_TRUE(Resources().LoadSprite(path)) << path;
  }
}

// The lane's length is counted in tiles, and decorations are picked by number.
TEST_F(SceneryTest, BackdropsShareOneTileWidthAndNumberTheirLayersWithoutGaps) {
  const auto sheets = ListResources("AB/Sprite/Stage", ".png");
  // Without a sheet the loop would check nothing and the test would still pass.
  ASSERT_FALSE(sheets.empty());
  for (const std::string& sheet : sheets) {
    const SpritePtr ground = Resources().LoadSprite(sheet + "#layer0");
    ASSERT_TRUE(ground) << sheet;
    EXPECT_EQ(ground->rect.width, 256) << sheet;

    // Starts at 1 for layer0, which was found above and has no number.
    size_t reachable = 1;
    const auto has = [&](int layer, int number) {
      return Resources().LoadSprite(fmt::format("{}#layer{}_{}", sheet, layer, number)) != nullptr;
    };
    // Both loops stop at the first miss. A sheet with layer0, layer1_1 and layer1_3 reaches 2
    // sprites while LoadSprites returns 3, so a gap, or a sprite named otherwise, shows up as
    // unequal counts.
    for (int layer = 1; has(layer, 1); ++layer) {
      for (int number = 1; has(layer, number); ++number) {
        ++reachable;
      }
    }
    EXPECT_EQ(reachable, Resources().LoadSprites(sheet).size()) << sheet;
  }
}

}  // namespace
