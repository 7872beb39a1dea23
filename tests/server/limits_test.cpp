// The server's limits, as an outsider meets them over HTTP: against real server processes, two of
// them on one database where a limit must hold across processes.

#include <list>

#include "network/records/backend_function.h"
#include "network/records/function_records.h"
#include "platform/backend/codec.h"
#include "platform/web/curl_transport.h"
#include "server/store/try_limit.h"
#include "support/backend_test.h"
#include "support/server_process.h"

namespace {

using namespace backend;

// One client of one server process.
class Client {
 public:
  explicit Client(const ServerProcess& server) : transport_(server.Url()) {}

  template <class CallRecord>
  Result<typename CallRecord::Answer> Call(const CallRecord& call) {
    return CallAndWait(transport_, ticket_, call);
  }

  // A new account for the device, whose player is this client from now on.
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

 private:
  CurlTransport transport_;
  std::string ticket_;
};

class Limits : public BackendTest {
 protected:
  ServerProcess& Start(std::vector<std::string> options = {}) {
    return servers_.emplace_back(folder_, std::move(options));
  }

  const std::filesystem::path folder_ = dataFolder_.Path() / "server";
  std::list<ServerProcess> servers_;
};

// Each wrong password counts although the call that gave it is refused, and the second process
// turns the transfer id away as soon as the first has locked it.
TEST_F(Limits, ALockedTransferIdIsLockedForEveryProcess) {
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

}  // namespace
