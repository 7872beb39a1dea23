// SPDX-License-Identifier: GPL-3.0-or-later
#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>

#include "network/records/backend_function.h"
#include "platform/backend/codec.h"
#include "platform/json/json.h"
#include "platform/storage/install_folder.h"
#include "platform/storage/kept_file.h"
#include "server/log.h"
#include "server/server.h"
#include "support/disk_fault.h"
#include "support/folders.h"

namespace {

using namespace backend;
using server::LogLevel;

// Sends encoded requests straight to a server in the same process and collects the lines it logs
// for them. The fixture signs in once for a ticket and a player, and the tests then check the form
// of each line, its absence below the info level, and the health address. These two texts are
// given to the server so that the tests can search the lines for them.
constexpr char kDevice[] = "secret-device-id";
constexpr char kPassword[] = "secret-password";

class CallLog : public testing::Test {
 protected:
  CallLog() {
    // The server is a member and so has already started; what it logs while starting does not
    // reach the sink set here.
    server::SetLogLevel(LogLevel::kInfo);
    // Only the calls' lines, and not the copy's, which come from a thread of its own.
    server::SetLogSink([this](LogLevel, std::string_view line) {
      if (line.starts_with("api/")) lines_.emplace_back(line);
    });
    const auto session =
        json::Read<Session>(server_.Handle(Encode(calls::SignIn{kDevice}, "")).body);
    ticket_ = session.ticket;
    player_ = session.player_id;
  }

  // The sink writes to lines_, which is destroyed before server_, so it has to be removed here
  // while both still exist.
  ~CallLog() override {
    server::SetLogSink({});
    server::SetLogLevel(LogLevel::kWarning);
  }

  // Declared before the server, which takes its path, so that the folder also outlives it.
  TemporaryFolder folder_;
  server::Server server_{{.dataFolder = folder_.Path(), .contentFolder = ContentFolder()}};
  std::vector<std::string> lines_;
  std::string ticket_;
  std::string player_;
};

TEST_F(CallLog, EachCallHasALineOfItsNamePlayerResultAndTime) {
  // Doubled braces stand for single ones in the format, which leaves plain JSON around the
  // password.
  const std::string password = fmt::format(R"({{"support_id":"x","support_pwd":"{}"}})", kPassword);
  const struct {
    const char* name;
    wire::Request request;
    std::string line;  // a pattern, with {} for the player
  } kCalls[] = {
      {"a signed-in call", Encode(calls::ReadServerTime{}, ticket_),
       "api/read_server_time player {} result 0"},
      {"a sign-in", Encode(calls::SignIn{kDevice}, ""), "api/sign_in player {} result 0"},
      {"a forged ticket", Encode(calls::ReadServerTime{}, "forged"),
       "api/read_server_time player - result 1074"},
      {"a refused function",
       Encode(calls::ExecuteFunction{BackendFunction::PREVIEW_MIGRATION, password}, ticket_),
       "api/execute_function preview_migration_ver2 player {} result [1-9][0-9]*"},
      {"a name of two lines",
       {.method = wire::Method::kPost, .target = "/api/read%0Aall", .body = "{}"},
       "api/read\\?all player - result 1074"},
  };
  // The encoded line break in the last target is logged as a question mark, so one call cannot
  // fill two lines. Calls without a valid ticket show - for the player.
  for (const auto& call : kCalls) {
    SCOPED_TRACE(call.name);
    // Drops the lines of earlier calls, including the fixture's own sign-in.
    lines_.clear();
    server_.Handle(call.request);
    ASSERT_EQ(lines_.size(), 1u);
    // The whole line has to match, ending in a time with one decimal, such as 0.3 ms.
    const std::regex line(fmt::format(fmt::runtime(call.line), player_) + " in [0-9]+\\.[0-9] ms");
    EXPECT_TRUE(std::regex_match(lines_.front(), line)) << lines_.front();
    for (const std::string& secret : {ticket_, std::string(kDevice), std::string(kPassword)}) {
      EXPECT_THAT(lines_.front(), testing::Not(testing::HasSubstr(secret)));
    }
  }
}

TEST_F(CallLog, BelowInfoNoCallHasALine) {
  server::SetLogLevel(LogLevel::kWarning);
  lines_.clear();
  server_.Handle(Encode(calls::ReadServerTime{}, ticket_));
  EXPECT_THAT(lines_, testing::IsEmpty());
}

// The file is changed by another connection, so that the server must read it again.
TEST_F(CallLog, TheHealthAddressAnswersWhileTheDatabaseDoes) {
  const wire::Request health{.target = std::string(wire::kHealthPath)};
  const std::filesystem::path copy = KeptFile::CopyOf(folder_.Path() / "server.db");
  // Waits at most 200 times 10 ms, about two seconds, and goes on even if no copy has appeared.
  for (int i = 0; i < 200 && !std::filesystem::exists(copy); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));  // for the start's copy
  }
  EXPECT_EQ(server_.Handle(health).status, wire::kOk);
  SQLite::Database(folder_.Path() / "server.db", SQLite::OPEN_READWRITE)
      .exec("INSERT INTO counters VALUES ('elsewhere', 1)");
  {
    // Lasts only for this block, so the last call shows that the server recovers without a
    // restart.
    const DiskFault broken("server.db", DiskFault::kBroken);
    const wire::Response answer = server_.Handle(health);
    EXPECT_EQ(answer.status, wire::kUnavailable);
    EXPECT_EQ(answer.body, "the database does not answer\n");
  }
  EXPECT_EQ(server_.Handle(health).status, wire::kOk);
}

}  // namespace
