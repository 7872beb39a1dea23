// SPDX-License-Identifier: GPL-3.0-or-later
// The server's limits, as an outsider meets them over HTTP: against real server processes, two of
// them on one database where a limit must hold across processes.

#include <fmt/format.h>

#include <list>

#include "network/records/api_command.h"
#include "network/records/backend_function.h"
#include "network/records/function_records.h"
#include "network/shared/response_code.h"
#include "platform/backend/codec.h"
#include "platform/text/encoding.h"
#include "platform/web/curl_transport.h"
#include "platform/wire/test_controls.h"
#include "server/server.h"
#include "server/store/postgresql_address.h"
#include "server/store/postgresql_connection.h"
#include "server/store/schema.h"
#include "server/store/sqlite_connection.h"
#include "server/store/try_limit.h"
#include "support/backend_test.h"
#include "support/server_process.h"

namespace {

using namespace backend;

// One client of one server process.
class Client {
 public:
  explicit Client(const ServerProcess& server) : transport_(server.Url()) {}

  // As a proxy in front of the server would forward it, or as a client that pretends to be one.
  explicit Client(const ServerProcess& server, std::string forwardedFor)
      : transport_(server.Url()), forwardedFor_(std::move(forwardedFor)) {}

  template <class CallRecord>
  Result<typename CallRecord::Answer> Call(const CallRecord& call) {
    wire::Request request = Encode(call, ticket_);
    if (!forwardedFor_.empty()) request.headers["x-forwarded-for"] = forwardedFor_;
    return Decode<typename CallRecord::Answer>(*transport_.Exchange(std::move(request)));
  }

  // The device's account, made when it has none; its player is this client from now on.
  Result<Session> SignUp(const std::string& deviceId) {
    Result<Session> session = Call(calls::SignIn{.device_id = deviceId});
    if (session) ticket_ = session->ticket;
    return session;
  }

  // The result code that the function answers, or the call's own code when it fails.
  int Function(std::string_view name, const json::Value& params = json::Object()) {
    const auto answer = Call(calls::ExecuteFunction{std::string(name), json::Print(params)});
    if (!answer) return answer.Failure().code;
    return json::Parse(answer->json).At("result").AsInt();
  }

  // The result code that a form-post command answers.
  int Form(std::string_view command, const wire::Form& fields) {
    wire::Form form = {{EncodeBase64("token"), EncodeBase64(ticket_)}};
    for (const auto& [name, value] : fields)
      form.emplace_back(EncodeBase64(name), EncodeBase64(value));
    const auto transfer =
        transport_.Exchange({.method = wire::Method::kPost,
                             .target = std::string(wire::kCommandPath) + std::string(command),
                             .body = wire::EncodeForm(form)});
    const auto answer = DecodeBase64(transfer->response.body);
    if (!answer) return transfer->response.status;
    return json::Parse(*answer).At("result").AsInt();
  }

 private:
  CurlTransport transport_;
  std::string forwardedFor_;
  std::string ticket_;
};

// Each test runs on both engines; the processes of one test share the test's database.
class Limits : public BackendTest, public testing::WithParamInterface<StoreEngine> {
 protected:
  ServerProcess& Start(std::vector<std::string> options = {}) {
    for (const std::string& option : store_.ServerOptions()) options.push_back(option);
    return servers_.emplace_back(folder_, std::move(options));
  }

  // The database itself, as an operator would open it.
  std::unique_ptr<server::Connection> OpenStore() const {
    if (store_.Address().empty()) {
      return std::make_unique<server::SqliteConnection>(folder_ / server::Server::kDatabaseFile,
                                                        server::Durability::kProcessEnd);
    }
    return std::make_unique<server::PostgresqlConnection>(
        server::PostgresqlAddress(store_.Address()));
  }

  std::string Find(const char* sql) const { return OpenStore()->Rows(sql, {}).at(0).at(0); }

  const std::filesystem::path folder_ = dataFolder_.Path() / "server";
  std::list<ServerProcess> servers_;
};

// Each wrong password counts although the call that gave it is refused, and the second process
// turns the transfer id away as soon as the first has locked it.
TEST_P(Limits, ALockedTransferIdIsLockedForEveryProcess) {
  ServerProcess& first = Start();
  ServerProcess& second = Start();
  Client holder(first);
  ASSERT_TRUE(holder.SignUp("holder"));
  ASSERT_TRUE(holder.Call(calls::WriteUserData{
      {{"nickname", "ほたる"}, {"support_id", "abcd1234"}, {"support_pwd", "right123"}}}));

  Client strangers[] = {Client(first), Client(second)};
  for (Client& stranger : strangers)
    ASSERT_TRUE(stranger.SignUp(&stranger == strangers ? "a" : "b"));
  const auto preview = [&](Client& client, const std::string& password) {
    return client.Function(BackendFunction::PREVIEW_MIGRATION,
                           json::ToValue(parameters::PreviewMigration{"abcd1234", password}));
  };
  EXPECT_EQ(preview(strangers[1], "right123"), 0);
  for (int i = 0; i < server::TryLimit::kFailuresAllowed; ++i) {
    EXPECT_EQ(preview(strangers[i % 2], "wrong" + std::to_string(i)), 1201);
  }
  EXPECT_EQ(preview(strangers[1], "right123"), 1201);
  EXPECT_EQ(preview(strangers[0], "right123"), 1201);
}

// A wrong code counts in the database, whichever process met it, and once the player is locked
// out every process turns his codes away, a right one too.
TEST_P(Limits, APlayerLockedOutOfCodesIsLockedOutEverywhere) {
  Client player[] = {Client(Start()), Client(Start())};
  for (Client& each : player) ASSERT_TRUE(each.SignUp("phone"));
  ASSERT_TRUE(player[0].Call(calls::WriteUserData{{{"nickname", "ほたる"}}}));
  const auto redeem = [](Client& client, const std::string& code) {
    return client.Form(APICommand::PROMOTION_CODE, {{"code", code}});
  };
  for (int i = 0; i < server::TryLimit::kFailuresAllowed; ++i) {
    EXPECT_EQ(redeem(player[i % 2], "WRONG" + std::to_string(i)),
              ResponseCode::INVALID_PROMOTION_CODE);
  }
  EXPECT_EQ(redeem(player[1], "LANTERN"), ResponseCode::PROMOTION_CODE_TRIES);
  EXPECT_EQ(redeem(player[0], "LANTERN"), ResponseCode::PROMOTION_CODE_TRIES);
}

// The wait after a friend battle is the server's own: a client that resets it in the friend's tags
// through one process is still turned away by the other.
TEST_P(Limits, TheRematchWaitHoldsForEveryProcess) {
  Client player[] = {Client(Start()), Client(Start())};
  for (Client& each : player) ASSERT_TRUE(each.SignUp("phone"));
  ASSERT_TRUE(player[0].Call(calls::WriteUserData{{
      {"nickname", "ほたる"},
      {"tutorial_step", "85"},
      {"level", "20"},
      {"unit", R"({"field":[{"unit_id":1,"level":20,"exp":0,"sc_count":0,"id":1}]})"},
      {"team", R"({"field":[{"team_id":1,"leader_slot":1,"slot":[1,0,0,0,0]}]})"},
  }}));
  const auto challenge = [](Client& client) {
    return client.Form(APICommand::PVP_BATTLE_START,
                       {{"player_team", "1"}, {"target_id", "NPC4"}, {"select_friend_id", ""}});
  };
  EXPECT_EQ(challenge(player[0]), 0);
  ASSERT_TRUE(player[1].Call(calls::SetFriendTags{
      "NPC4", {R"({"friend_type":2,"pvp_expiry_at":"2000-01-01 00:00:00"})"}}));
  EXPECT_EQ(challenge(player[1]), ResponseCode::PERMISSION_DENIED);
  EXPECT_EQ(challenge(player[0]), ResponseCode::PERMISSION_DENIED);
}

// How many of the new devices get an account, each device signing in once from its address.
int AccountsMade(const ServerProcess& server, const std::string& devices,
                 const std::vector<std::string>& forwardedFor) {
  int made = 0;
  for (std::size_t i = 0; i < forwardedFor.size(); ++i) {
    made += Client(server, forwardedFor[i]).SignUp(devices + std::to_string(i)) ? 1 : 0;
  }
  return made;
}

// The address is the peer's, unless that peer is a proxy that the operator trusts; then it is the
// last one of the chain that is no trusted proxy, since a client can write any before it. A refused
// device is told that the server cannot take it now, and its address may try again later.
TEST_P(Limits, NewAccountsAreLimitedByTheClientsAddress) {
  const std::vector<std::string> sixFromTwo = {"192.0.2.1", "192.0.2.2", "192.0.2.1",
                                               "192.0.2.2", "192.0.2.1", "192.0.2.2"};
  EXPECT_EQ(AccountsMade(Start({"--accounts-per-address", "2"}), "untrusted", sixFromTwo), 2)
      << "a forwarded address from an untrusted peer counts for nothing";
  servers_.clear();
  OpenStore()->Execute("DELETE FROM rate_buckets");  // the count of the first server's addresses
  ServerProcess& proxied =
      Start({"--accounts-per-address", "2", "--trusted-proxy", "127.0.0.1", "--test-controls"});
  EXPECT_EQ(AccountsMade(proxied, "proxied", sixFromTwo), 4);
  const struct {
    std::string forwardedFor;
    int made;
  } chains[] = {
      {"192.0.2.1, 127.0.0.1", 0}, {"203.0.113.5, 192.0.2.2", 0}, {"198.51.100.9,127.0.0.1", 1}};
  for (const auto& chain : chains) {
    EXPECT_EQ(AccountsMade(proxied, chain.forwardedFor, {chain.forwardedFor}), chain.made)
        << chain.forwardedFor;
  }

  // A second process on the database counts the same address's accounts.
  ServerProcess& beside = Start({"--accounts-per-address", "2", "--trusted-proxy", "127.0.0.1"});
  EXPECT_EQ(AccountsMade(beside, "beside", {"192.0.2.1", "192.0.2.2", "192.0.2.3"}), 1);

  const Result<Session> refused = Client(proxied, "192.0.2.1").SignUp("one more");
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.Failure().code, kUnavailable);
  EXPECT_TRUE(Client(proxied, "192.0.2.1").SignUp("proxied0")) << "a known device signs in";
  CurlTransport controls(proxied.Url());
  controls.Exchange(Encode(controls::MoveClock{.seconds = 31}, "", wire::kControlPath));
  EXPECT_TRUE(Client(proxied, "192.0.2.1").SignUp("one more")) << "one flowed back";
  EXPECT_FALSE(Client(proxied, "192.0.2.1").SignUp("and another"));
}

// A burst is taken, then a steady rate; refused calls and those that fail count too, and the
// player's bucket is the same in every process.
TEST_P(Limits, CallsOfOnePlayerAreLimitedAcrossProcesses) {
  const std::vector<std::string> limits = {"--call-burst", "6", "--calls-per-minute", "6"};
  ServerProcess& first = Start({limits[0], limits[1], limits[2], limits[3], "--test-controls"});
  ServerProcess& second = Start(limits);
  Client player(first);
  Client elsewhere(second);
  Client other(second);
  ASSERT_TRUE(player.SignUp("phone"));
  ASSERT_TRUE(elsewhere.SignUp("phone"));
  ASSERT_TRUE(other.SignUp("other phone"));

  EXPECT_TRUE(player.Call(calls::ReadServerTime{}));
  EXPECT_FALSE(player.Call(calls::ChangeCurrency{"XX", 1})) << "a failing call";
  EXPECT_EQ(player.Function("no such function"), kUnknownCall);
  EXPECT_EQ(player.Function(BackendFunction::PREVIEW_MIGRATION), 1201) << "a refused function";
  const auto refused = elsewhere.Call(calls::ReadServerTime{});
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.Failure().code, kUnavailable);
  EXPECT_EQ(player.Function(BackendFunction::PREVIEW_MIGRATION), kUnavailable);
  EXPECT_FALSE(elsewhere.SignUp("phone")) << "signing in again is a call too";
  EXPECT_TRUE(other.Call(calls::ReadServerTime{})) << "another player's bucket is his own";

  // A token flows back every ten seconds.
  CurlTransport controls(first.Url());
  controls.Exchange(Encode(controls::MoveClock{.seconds = 15}, "", wire::kControlPath));
  EXPECT_TRUE(player.Call(calls::ReadServerTime{}));
  EXPECT_FALSE(player.Call(calls::ReadServerTime{}));
}

// Each process takes tokens from the bucket ahead of the calls, a few at a time, and between them
// they let the player make as many calls as the bucket holds, and no more.
TEST_P(Limits, ABurstIsSharedByEveryProcessOnTheDatabase) {
  constexpr int kBurst = 320;
  const std::vector<std::string> limits = {"--call-burst", std::to_string(kBurst),
                                           "--calls-per-minute", "0"};
  Client player[] = {Client(Start(limits)), Client(Start(limits))};
  ASSERT_TRUE(player[0].SignUp("phone"));
  ASSERT_TRUE(player[1].SignUp("phone"));
  int taken = 2;
  int refusedInARow = 0;
  for (int i = 0; refusedInARow < 2 && i < 2 * kBurst; ++i) {
    const bool answered = static_cast<bool>(player[i % 2].Call(calls::ReadServerTime{}));
    taken += answered;
    refusedInARow = answered ? 0 : refusedInARow + 1;
  }
  EXPECT_EQ(taken, kBurst);
}

// Beyond a day's entries or bytes, entries are dropped with the answer that the game expects of
// every entry; the next day takes them again.
TEST_P(Limits, EventLogsAreTakenUpToADaysQuota) {
  ServerProcess& server =
      Start({"--event-log-entries", "3", "--event-log-bytes", "100", "--test-controls"});
  Client player(server);
  ASSERT_TRUE(player.SignUp("phone"));
  ASSERT_TRUE(player.Call(calls::WriteUserData{{{"nickname", "ほたる"}}}));
  const auto log = [&](std::size_t bodyBytes) {
    const std::string body(bodyBytes, 'x');
    return player.Function(BackendFunction::UPDATE_EVENT_LOG,
                           json::ToValue(parameters::UpdateEventLog{"movie_log", body, body}));
  };
  const auto kept = [&] {
    return Find("SELECT count(*) FROM shared_records WHERE collection = 'event_log'");
  };
  for (const std::size_t bytes : {20, 20, 80, 5, 1}) EXPECT_EQ(log(bytes), 0);
  EXPECT_EQ(kept(), "3") << "the third went beyond the bytes and the fifth beyond the entries";

  CurlTransport controls(server.Url());
  controls.Exchange(Encode(controls::MoveClock{.seconds = 24 * 60 * 60}, "", wire::kControlPath));
  EXPECT_EQ(log(20), 0);
  EXPECT_EQ(kept(), "4");
}

// A box of gifts as the record holds it, with ids from the first given.
std::string GiftBox(int first, int count) {
  std::string box = "{\"field\":[";
  for (int id = first; id < first + count; ++id) {
    box += fmt::format(R"({{"type":"COIN","title":"贈り物","id":{},"count":5,)"
                       R"("created_at":"2026-12-30T00:00:00Z"}},)",
                       id);
  }
  if (count > 0) box.pop_back();
  return box + "]}";
}

int GiftsIn(const std::string& box) {
  return static_cast<int>(json::Parse(box).At("field").AsArray().size());
}

// No number of gifts takes room from the record: a player whose box is full still writes the
// most that the record holds, the box keeps its newest gifts, and every gift sent still arrives.
TEST_P(Limits, TheGiftBoxIsKeptApartWithACapOfItsOwn) {
  ServerProcess& server = Start({"--kept-gifts", "300"});
  Client player(server);
  ASSERT_TRUE(player.SignUp("phone"));
  ASSERT_TRUE(player.Call(calls::WriteUserData{{{"nickname", "ほたる"}}}));
  ASSERT_TRUE(player.Call(calls::WriteUserData{{{"gift", GiftBox(0, 800)}}}))
      << "a box beyond a value's 64 KB";
  std::string box = player.Call(calls::ReadUserData{{"gift"}})->at("gift");
  EXPECT_EQ(GiftsIn(box), 300);
  EXPECT_EQ(json::Parse(box).At("field").AsArray().front().At("id").AsInt(), 500);

  for (int i = 0; i < 16; ++i) {
    const std::string key = "filler" + std::to_string(i);
    ASSERT_TRUE(player.Call(calls::WriteUserData{{{key, std::string(64'000, 'x')}}})) << i;
  }
  const auto beyond = player.Call(calls::WriteUserData{{{"beyond", std::string(64'000, 'x')}}});
  EXPECT_EQ(beyond.Failure().code, kTooLarge) << "the record's own cap still holds";

  const auto receive = [&](int id) {
    return player.Function(BackendFunction::GIFT_RECEIVE,
                           json::ToValue(parameters::GiftReceive{.gift_id = id}));
  };
  EXPECT_EQ(receive(799), 0);
  EXPECT_EQ(receive(799), 1601);
  EXPECT_EQ(receive(499), 1601) << "it went when the box was full";
  box = player.Call(calls::ReadUserData{{"gift"}})->at("gift");
  EXPECT_EQ(GiftsIn(box), 299);
  ASSERT_TRUE(player.Call(calls::WriteUserData{{{"gift", R"({"field":[]})"}}}));
  EXPECT_EQ(player.Call(calls::ReadUserData{{"gift"}})->at("gift"), R"({"field":[]})");
  EXPECT_FALSE(player.Call(calls::WriteUserData{{{"gift", R"({"field":[1]})"}}}));
}

// The version of a database before the limits' tables came, and before the code holders came.
constexpr int kBeforeLimits = 2;
constexpr int kBeforeCodeHolders = 4;

// Takes what the steps after the version made, but the tables that the caller drops, and says
// that the database is of that version.
void AsVersion(server::Connection& database, int version) {
  const bool sqlite = !database.HasSequences();
  database.Execute(
      "DROP TABLE code_holders; DROP INDEX sessions_by_player_in_order; "
      "CREATE INDEX sessions_by_player ON sessions (player)");
  database.Execute(sqlite ? fmt::format("PRAGMA user_version = {}", version)
                          : fmt::format("UPDATE schema_version SET version = {}", version));
}

// A database of the version that kept the box in the record moves every gift out of it.
TEST_P(Limits, AnOldRecordsGiftsMoveIntoTheBoxWhole) {
  std::string playerId;
  {
    ServerProcess& server = Start();
    Client player(server);
    playerId = player.SignUp("phone")->player_id;
    ASSERT_TRUE(player.Call(calls::WriteUserData{{{"nickname", "ほたる"}}}));
    servers_.clear();
  }
  const std::string oldBox = GiftBox(0, 3);
  {
    // As the version before the limits' tables left it.
    const std::unique_ptr<server::Connection> database = OpenStore();
    for (const char* drop :
         {"DROP TABLE try_limits", "DROP TABLE rate_buckets", "DROP TABLE rematches",
          "DROP TABLE event_log_days", "DROP TABLE gifts", "DROP TABLE gift_boxes",
          "DROP INDEX shared_records_by_owner"}) {
      database->Execute(drop);
    }
    AsVersion(*database, kBeforeLimits);
    database->Run("INSERT INTO user_data VALUES (?, 'gift', ?)", {playerId, oldBox});
  }
  Client player(Start());
  ASSERT_TRUE(player.SignUp("phone"));
  EXPECT_EQ(player.Call(calls::ReadUserData{{"gift"}})->at("gift"), oldBox);
  EXPECT_EQ(player.Function(BackendFunction::GIFT_RECEIVE,
                            json::ToValue(parameters::GiftReceive{.gift_id = 1})),
            0);
  EXPECT_EQ(GiftsIn(player.Call(calls::ReadUserData{{"gift"}})->at("gift")), 2);
}

// Of a code that two players held before each code had one holder, the one who wrote it first
// keeps it: his writes of it go through, and nobody else's.
TEST_P(Limits, AnOldDatabasesSharedCodeStaysWithItsFirstHolder) {
  std::vector<std::string> players;
  {
    ServerProcess& server = Start();
    for (const char* device : {"first", "second", "third"}) {
      Client player(server);
      players.push_back(player.SignUp(device)->player_id);
      ASSERT_TRUE(player.Call(calls::WriteUserData{{{"public_id", device}}}));
    }
    servers_.clear();
  }
  {
    const std::unique_ptr<server::Connection> database = OpenStore();
    AsVersion(*database, kBeforeCodeHolders);
    database->Run("UPDATE user_data SET value = 'first' WHERE player = ? AND key = 'public_id'",
                  {players[1]});
  }
  ServerProcess& server = Start();
  std::vector<int> codes;
  for (const char* device : {"second", "third", "first"}) {
    Client player(server);
    ASSERT_TRUE(player.SignUp(device));
    const auto written = player.Call(calls::WriteUserData{{{"public_id", "first"}}});
    codes.push_back(written ? 0 : written.Failure().code);
  }
  EXPECT_EQ(codes, (std::vector<int>{kValueTaken, kValueTaken, 0}));
}

INSTANTIATE_TEST_SUITE_P(Engines, Limits, kBothEngines, testing::PrintToStringParamName());

}  // namespace
