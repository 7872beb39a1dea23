// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/server_process.h"

#include <future>

#include "platform/backend/codec.h"
#include "platform/storage/files.h"
#include "platform/web/curl_transport.h"
#include "server/server.h"
#include "support/backend_test.h"

namespace {

using namespace backend;
using testing::HasSubstr;
using testing::Not;

class ServerProcessTest : public BackendTest, public testing::WithParamInterface<StoreEngine> {
 protected:
  void StartServer() {
    process_.emplace(folder_, store_.ServerOptions());
    host_.emplace(BackendOptions{.serverUrl = process_->Url()});
  }

  void ExpectRefusedAndUntouched(const char* reason) {
    const auto before = ReadFile(database_);
    EXPECT_THAT([this] { StartServer(); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::AllOf(HasSubstr("cannot open the database"), HasSubstr(reason))));
    EXPECT_TRUE(ReadFile(database_) == before);
  }

  const std::filesystem::path folder_ = dataFolder_.Path() / "server";
  const std::filesystem::path database_ = folder_ / server::Server::kDatabaseFile;
  std::optional<ServerProcess> process_;
};

TEST_P(ServerProcessTest, AKillDuringWritesLosesNothingAcknowledged) {
  constexpr int kWrites = 600;
  StartServer();
  SignInAs();
  for (int round = 0; round < 5; ++round) {
    const int first = round * kWrites;
    int acknowledged = -1;
    for (int i = first; i < first + kWrites; ++i) {
      const std::string number = std::to_string(i);
      WriteUserData({{"a", number}, {"b", std::string(9000, 'a' + i % 26)}, {"c", number}})
          .Then([&acknowledged, i](const Result<Done>& done) {
            if (done) acknowledged = i;
          });
    }
    while (acknowledged < first + 10 + round) {
      ASSERT_FALSE(host_->AllAnswersAreIn());
      RunFrames();
    }
    process_->Kill();
    Settle();
    ASSERT_LT(acknowledged, first + kWrites - 1) << "the kill came after the last write";

    StartServer();
    const TextMap record = *Await(ReadAllUserData());  // with the ticket from before the kill
    EXPECT_THAT(std::stoi(record.at("a")), testing::AnyOf(acknowledged, acknowledged + 1));
    EXPECT_EQ(record.at("c"), record.at("a"));
  }
  process_->Kill();
  if (GetParam() == StoreEngine::kPostgresql) return;
  server::Store store(database_, server::Durability::kProcessEnd);
  EXPECT_EQ(server::Database(store).Find("PRAGMA integrity_check"), "ok");
}

TEST_P(ServerProcessTest, CallsFromManyConnectionsAllCount) {
  constexpr int kConnections = 6;
  constexpr int kCalls = 20;
  StartServer();
  const std::string ticket = SignInAs().ticket;
  const auto add = [&] {
    CurlTransport transport(process_->Url());
    for (int i = 0; i < kCalls; ++i) CallAndWait(transport, ticket, calls::ChangeCurrency{"CO", 1});
  };
  std::vector<std::future<void>> running;
  for (int i = 0; i < kConnections; ++i) running.push_back(std::async(std::launch::async, add));
  running.clear();
  EXPECT_EQ(Await(ReadInventory())->currencies.at("CO"), kConnections * kCalls);
}

TEST_P(ServerProcessTest, WritesNobodyWaitedForArriveWhenTheGameEnds) {
  StartServer();
  SignInAs();
  for (int i = 1; i <= 5; ++i) WriteUserData({{"coin", std::to_string(i)}});
  host_.reset();
  engine_.emplace(EngineOptions{.headless = true});
  host_.emplace(BackendOptions{.serverUrl = process_->Url()});
  EXPECT_EQ(SignInAs().user_data.at("coin"), "5");
}

TEST_P(ServerProcessTest, TestControlsAreOffUnlessAskedFor) {
  StartServer();
  EXPECT_THAT([this] { host_->FailCall(1); },
              testing::ThrowsMessage<std::runtime_error>(HasSubstr("--test-controls")));
  EXPECT_TRUE(Await(SignIn({.device_id = "phone"})));
}

// The file's bytes are all that SQLite keeps.
using ServerProcessOnFile = ServerProcessTest;

TEST_F(ServerProcessOnFile, CredentialsAreNotStored) {
  StartServer();
  const Session session = SignInAs("a-very-secret-id");
  std::string stored;
  for (const auto& file : std::filesystem::directory_iterator(folder_)) stored += *ReadFile(file);
  EXPECT_TRUE(testing::Value(stored, HasSubstr(session.player_id)));
  EXPECT_TRUE(testing::Value(stored, Not(HasSubstr("a-very-secret-id"))));
  EXPECT_TRUE(testing::Value(stored, Not(HasSubstr(session.ticket))));
}

TEST_F(ServerProcessOnFile, ADamagedDatabaseIsLeftAlone) {
  ReplaceFile(database_, std::string(5000, 'x'));
  ExpectRefusedAndUntouched("not a database");
}

TEST_F(ServerProcessOnFile, ADatabaseOfALaterVersionIsLeftAlone) {
  {
    server::Store store(database_, server::Durability::kProcessEnd);
    server::Database(store).Run("PRAGMA user_version = 99");
  }
  ExpectRefusedAndUntouched("version is 99");
}

INSTANTIATE_TEST_SUITE_P(Engines, ServerProcessTest, kBothEngines,
                         testing::PrintToStringParamName());

}  // namespace
