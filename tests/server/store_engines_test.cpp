// SPDX-License-Identifier: GPL-3.0-or-later
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <future>

#include "platform/backend/codec.h"
#include "platform/storage/install_folder.h"
#include "platform/web/in_process_transport.h"
#include "server/server.h"
#include "server/store/postgresql_address.h"
#include "server/store/postgresql_connection.h"
#include "server/store/postgresql_engine.h"
#include "server/store/schema.h"
#include "support/folders.h"
#include "support/server_process.h"
#include "support/test_store.h"

namespace {

using namespace backend;
using testing::HasSubstr;
using testing::Not;

TEST(PostgresqlStatements, PlaceholdersAreNumberedAsSqliteNumbersThem) {
  const std::pair<const char*, const char*> kCases[] = {
      {"a = ? AND b = ?", "a = $1 AND b = $2"},
      {"?1, ?2, ?3 ON CONFLICT DO UPDATE SET c = ?3",
       "$1, $2, $3 ON CONFLICT DO UPDATE SET c = $3"},
      {"player = ?1 OR friend = ?1", "player = $1 OR friend = $1"},
      {"?2 ?", "$2 $3"},
      {"tags = '[?]' AND \"odd?\" = ?", "tags = '[?]' AND \"odd?\" = $1"},
      {"note = 'it''s ?' AND x = ?", "note = 'it''s ?' AND x = $1"},
  };
  for (const auto& [sql, numbered] : kCases) {
    EXPECT_EQ(server::NumberedPlaceholders(sql), numbered) << sql;
  }
}

// Neither the server's own words nor libpq's may show it, whatever went wrong.
TEST(PostgresqlStatements, APasswordIsNeverShown) {
  constexpr char kPassword[] = "Hush-Word-41";
  const char* kAddresses[] = {
      "postgresql://someone:Hush-Word-41@127.0.0.1:1/nothing",
      "postgresql://someone@127.0.0.1:1/nothing?password=Hush-Word-41",
      "postgresql://someone:Hush-Word-41@[::1/nothing",
  };
  TemporaryFolder folder;
  for (const char* address : kAddresses) {
    SCOPED_TRACE(address);
    try {
      server::Server server({.dataFolder = folder.Path(), .database = address});
      ADD_FAILURE() << "the server started";
    } catch (const std::exception& error) {
      EXPECT_THAT(error.what(), Not(HasSubstr(kPassword)));
      EXPECT_THAT(error.what(), HasSubstr("PostgreSQL"));
    }
    EXPECT_THAT([&] { ServerProcess(folder.Path(), {"--database", address}); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::AllOf(Not(HasSubstr(kPassword)), HasSubstr("PostgreSQL"))));
  }
}

// Each test makes its database on the cluster itself.
class PostgresqlSchema : public testing::Test {
 protected:
  void SetUp() override {
    if (store_.Address().empty()) GTEST_SKIP() << "no PostgreSQL cluster";
  }

  server::ServerOptions Options() const {
    return {.dataFolder = folder_.Path(), .database = Address(), .contentFolder = ContentFolder()};
  }
  const std::string& Address() const { return store_.Address(); }
  std::string Find(const char* sql) {
    const server::PostgresqlAddress address(Address());
    return server::PostgresqlConnection(address).Rows(sql, {}).at(0).at(0);
  }

  TemporaryFolder folder_;
  TestStore store_{StoreEngine::kPostgresql};
};

TEST_F(PostgresqlSchema, ServersThatStartAtOnceMakeOneSchema) {
  constexpr int kServers = 4;
  std::vector<std::future<void>> starting;
  for (int i = 0; i < kServers; ++i) {
    starting.push_back(std::async(std::launch::async, [&] { server::Server server(Options()); }));
  }
  for (auto& start : starting) EXPECT_NO_THROW(start.get());
  EXPECT_EQ(Find("SELECT count(*) || ' ' || max(version) FROM schema_version"),
            fmt::format("1 {}", server::LatestSchemaVersion()));
}

TEST_F(PostgresqlSchema, ADatabaseOfALaterVersionIsLeftAlone) {
  {
    server::Server made(Options());
  }
  const server::PostgresqlAddress address(Address());
  server::PostgresqlConnection(address).Execute(
      "UPDATE schema_version SET version = 99; INSERT INTO counters VALUES ('kept', 7)");
  EXPECT_THAT([&] { server::Server server(Options()); },
              testing::ThrowsMessage<std::runtime_error>(HasSubstr("version is 99")));
  EXPECT_EQ(Find("SELECT value FROM counters WHERE name = 'kept'"), "7");
}

// Calls of different players take numbers of one counter, as registrations do for their profiles,
// and neither loses a race for it, whichever commits first.
TEST_F(PostgresqlSchema, CallsThatTakeASharedNumberAtOnceBothCommit) {
  server::Store store(std::make_unique<server::PostgresqlEngine>(Address()));
  server::Database first(store);
  server::Database second(store);
  std::int64_t firstNumber = 0;
  std::int64_t secondNumber = 0;
  EXPECT_NO_THROW(first.Transact([&] {
    first.Find("SELECT count(*) FROM profiles");  // its snapshot begins before the other's commit
    second.Transact([&] { secondNumber = second.NextShared("profiles"); });
    firstNumber = first.NextShared("profiles");
  }));
  EXPECT_EQ(secondNumber, 1);
  EXPECT_EQ(firstNumber, 2);
  EXPECT_EQ(server::Database(store).LastShared("profiles"), 2);
}

// A database that kept the counter in its row goes on from the numbers that the row gave.
TEST_F(PostgresqlSchema, ASharedCounterGoesOnFromItsOlderRow) {
  {
    server::Server made(Options());
  }
  const server::PostgresqlAddress address(Address());
  server::PostgresqlConnection(address).Execute(
      "DROP SEQUENCE counter_profiles; UPDATE counters SET value = 41 WHERE name = 'profiles'");
  server::Store store(std::make_unique<server::PostgresqlEngine>(Address()));
  server::Database database(store);
  EXPECT_EQ(database.LastShared("profiles"), 41);
  EXPECT_EQ(database.NextShared("profiles"), 42);
}

// As when the database restarted or an operator ended the server's sessions.
TEST_F(PostgresqlSchema, ALostConnectionIsMadeAgainBeforeTheNextCall) {
  server::Server server(Options());
  InProcessTransport transport(
      [&](const wire::Request& request) { return server.Handle(request); });
  const std::string ticket =
      CallAndWait(transport, "", calls::SignIn{.device_id = "phone"})->ticket;
  Find(
      "SELECT count(pg_terminate_backend(pid)) FROM pg_stat_activity "
      "WHERE datname = current_database() AND pid != pg_backend_pid()");
  EXPECT_TRUE(CallAndWait(transport, ticket, calls::WriteUserData{{{"kept", "yes"}}}));
  EXPECT_EQ(CallAndWait(transport, ticket, calls::ReadUserData{{"kept"}})->at("kept"), "yes");
}

// A database whose disk is full refuses a write as a full disk, which the player is told, and not
// as the server's fault; once there is room, writes go on. A trigger stands in for the disk.
TEST_F(PostgresqlSchema, AFullDiskIsAnsweredAsSuchAndWritesGoOnOnceThereIsRoom) {
  server::Server server(Options());
  InProcessTransport transport(
      [&](const wire::Request& request) { return server.Handle(request); });
  const std::string ticket =
      CallAndWait(transport, "", calls::SignIn{.device_id = "phone"})->ticket;
  const server::PostgresqlAddress address(Address());
  server::PostgresqlConnection(address).Execute(
      "CREATE FUNCTION no_room() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
      "RAISE EXCEPTION 'could not extend file' USING ERRCODE = 'disk_full'; END $$; "
      "CREATE TRIGGER no_room BEFORE INSERT OR UPDATE ON user_data "
      "FOR EACH ROW EXECUTE FUNCTION no_room()");
  const auto refused = CallAndWait(transport, ticket, calls::WriteUserData{{{"kept", "yes"}}});
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.Failure().code, kDiskFull);
  server::PostgresqlConnection(address).Execute("DROP TRIGGER no_room ON user_data");
  EXPECT_TRUE(CallAndWait(transport, ticket, calls::WriteUserData{{{"kept", "yes"}}}));
  EXPECT_EQ(CallAndWait(transport, ticket, calls::ReadUserData{{"kept"}})->at("kept"), "yes");
}

class StoreEngines : public testing::TestWithParam<StoreEngine> {
 protected:
  template <class CallRecord>
  Result<typename CallRecord::Answer> Ask(const std::string& ticket, const CallRecord& call) {
    InProcessTransport transport(
        [this](const wire::Request& request) { return server_.Handle(request); });
    return CallAndWait(transport, ticket, call);
  }

  TemporaryFolder folder_;
  TestStore store_;
  server::Server server_{{.dataFolder = folder_.Path(),
                          .database = store_.Address(),
                          .contentFolder = ContentFolder(),
                          .durability = server::Durability::kProcessEnd}};
};

// PostgreSQL's text holds no zero byte, and its connection keeps one with a mark of its own.
TEST_P(StoreEngines, EveryTextIsKeptAsItStands) {
  const std::string ticket = Ask("", calls::SignIn{.device_id = "phone"})->ticket;
  const std::string zero("a\0b\0", 4);
  const std::string mark = "\xEF\xBF\xBF";
  const TextMap kTexts = {{"zero", zero},
                          {zero, "a key with zero bytes"},
                          {"mark", mark + "0" + mark + mark + "x" + mark},
                          {"both", mark + std::string(1, '\0') + mark + "0"},
                          {"plain", "灯 '; --"}};
  ASSERT_TRUE(Ask(ticket, calls::WriteUserData{kTexts}));
  EXPECT_EQ(*Ask(ticket, calls::ReadUserData{}), kTexts);
  EXPECT_EQ(*Ask(ticket, calls::ReadUserData{{zero}}), (TextMap{{zero, kTexts.at(zero)}}));
}

INSTANTIATE_TEST_SUITE_P(Engines, StoreEngines, kBothEngines, testing::PrintToStringParamName());

}  // namespace
