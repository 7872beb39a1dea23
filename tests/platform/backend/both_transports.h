// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/storage/files.h"
#include "support/backend_test.h"
#include "support/server_process.h"

// The test parameter: kInProcess leaves the server's address unset, kHttp starts a server process
// and uses its address.
enum class Road { kInProcess, kHttp };

// Runs each test twice on a little content of its own: in process, and against a real server.
class BothTransportsTest : public BackendTest, public testing::WithParamInterface<Road> {
 public:
  static std::string NameOf(const testing::TestParamInfo<Road>& info) {
    return info.param == Road::kHttp ? "Http" : "InProcess";
  }

 protected:
  // The content must be written before the server process or the host starts, since both are given
  // its folder. Both ways use the same data and content folders, so a test's expectations hold for
  // either.
  BothTransportsTest() {
    WriteContent();
    BackendOptions options{.dataFolder = dataFolder_.Path() / "server", .contentFolder = content_};
    if (GetParam() == Road::kHttp) {
      const std::vector<std::string> flags = {"--test-controls", "--content-dir", content_};
      options.serverUrl = process_.emplace(options.dataFolder, flags).Url();
    }
    host_.emplace(options);
  }

  const std::filesystem::path content_ = dataFolder_.Path() / "content";
  // The explicit length keeps the zero byte, which would otherwise cut the text after "PK".
  const std::string archive_ = std::string("PK\0\xFF", 4) + std::string(300'000, 'z');

 private:
  void WriteContent() {
    ReplaceFile(content_ / "tables/title/tips1.json", R"({"fields":["灯"]})");
    ReplaceFile(content_ / "tables/title/npc_friend_id_list.json",
                R"({"field":[{"backend_id":"NPC2"},{"backend_id":"NPC1"}]})");
    ReplaceFile(content_ / "tables/server/built_in_player.json",
                R"({"field":[{"player_id":"NPC1","nickname":"モモ"}]})");
    ReplaceFile(content_ / "tables/catalogs/item.json",
                R"({"items":[{"item_id":"2","prices":{"CO":30},"custom_data":"{\"id\":2}"},
                             {"item_id":"1","prices":{"CO":10}}]})");
    ReplaceFile(content_ / "archives/AB/Texture/up1.zip", archive_);
    ReplaceFile(content_ / "web/notice/お知らせ.png", "picture");
    // Lies outside the archives and web folders, and the link below points to it from within web,
    // so a test can tell whether it is reachable either way.
    ReplaceFile(content_ / "secret.zip", "secret");
    std::filesystem::create_symlink(content_ / "secret.zip", content_ / "web/link.png");
  }

  // Empty when in process. As a member of the derived class it is destroyed before the base's host
  // and data folder.
  std::optional<ServerProcess> process_;
};

// The suite must derive from BothTransportsTest. Its tests then appear with the ending InProcess
// or Http.
#define ON_BOTH_TRANSPORTS(suite)                                                          \
  INSTANTIATE_TEST_SUITE_P(Backend, suite, testing::Values(Road::kInProcess, Road::kHttp), \
                           BothTransportsTest::NameOf)
