// SPDX-License-Identifier: GPL-3.0-or-later
#include <chrono>
#include <thread>

#include "network/client/ak_request.h"
#include "network/client/network_processer.h"
#include "network/records/arena_records.h"
#include "platform/device/identity.h"
#include "platform/text/encoding.h"
#include "platform/time/device_clock.h"
#include "platform/wire/http.h"
#include "support/backend_test.h"
#include "support/recording_relay.h"
#include "support/server_process.h"

namespace {

constexpr std::string_view kHeadEnd = "\r\n\r\n";

std::string Base64Entry(std::string_view text) {
  return wire::Escape(EncodeBase64(text));
}

}  // namespace

// The game against a real server in another process, with every byte between them kept.
class OldRoadWire : public BackendTest {
 protected:
  OldRoadWire() {
    const BackendOptions options{.serverUrl = relay_.Url(), .dataFolder = serverFolder_};
    host_.emplace(options);
  }

  // The one exchange of the old road. The relay may still be closing it when the game has read it.
  RecordingRelay::Exchange Posted() const {
    for (int tries = 0; tries < kTries; ++tries) {
      for (const auto& exchange : relay_.Exchanges()) {
        if (exchange.request.starts_with("POST /app/")) return exchange;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    throw std::runtime_error("nothing was posted to the old road");
  }

  // Posts the pairs on the old road and gives back what crossed the wire.
  RecordingRelay::Exchange PostPairs(const json::Array& pairs) {
    const std::size_t before = relay_.Exchanges().size();
    AKConnection& connection = AKRequest::Create(APICommand::PROMOTION_CODE, pairs);
    // The connection may outlive this call and answer again later.
    const auto answered = std::make_shared<bool>(false);
    connection.OnResponse.push_back([answered](const WebRequest&) { *answered = true; });
    connection.Send(false);
    for (int frames = 0; !*answered && frames < kTries; ++frames) RunFrames();
    for (int tries = 0; tries < kTries; ++tries) {
      const auto exchanges = relay_.Exchanges();
      if (exchanges.size() > before) return exchanges.back();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    throw std::runtime_error("the pairs were not posted");
  }

  static std::string BodyOf(const RecordingRelay::Exchange& exchange) {
    return exchange.request.substr(exchange.request.find(kHeadEnd) + kHeadEnd.size());
  }

  static constexpr int kTries = 500;

  const std::filesystem::path serverFolder_ = dataFolder_.Path() / "server";
  ServerProcess process_{serverFolder_};
  RecordingRelay relay_{process_.Url()};
};

TEST_F(OldRoadWire, AFormCrossesHttpAsNamesAndValuesInBase64) {
  const std::string ticket = SignInAs().ticket;
  APIInfinityBattleEndReq request;
  request.battle_result = 1;
  request.battle_token = "夜";
  request.use_item_list = {3, 1};
  request.score = 250;
  // A player who has not registered is refused, but only after the ticket has been checked.
  const auto answer = Await(NetworkProcesser::Request<APIInfinityBattleEndRes>(
      APICommand::INFINITY_BATTLE_END, request,
      {.showLoading = false, .handledCodes = {ResponseCode::NOT_REGIST_PLAYER}}));

  const RecordingRelay::Exchange posted = Posted();
  const std::string body = posted.request.substr(posted.request.find(kHeadEnd) + kHeadEnd.size());
  EXPECT_TRUE(posted.request.starts_with("POST /app/infinity_battle_end/ HTTP/1.1\r\n"));
  EXPECT_NE(posted.request.find("\r\ncontent-type: application/x-www-form-urlencoded\r\n"),
            std::string::npos);
  EXPECT_NE(posted.request.find(fmt::format("\r\nContent-Length: {}\r\n", body.size())),
            std::string::npos);
  EXPECT_EQ(body, "dGVybWluYWxfaWQ%3D=" + Base64Entry(device::UniqueIdentifier()) +
                      "&cGxhdGZvcm0%3D=YW5kcm9pZA%3D%3D"
                      "&dG9rZW4%3D=" +
                      Base64Entry(ticket) +
                      "&YmF0dGxlX3Jlc3VsdA%3D%3D=MQ%3D%3D"
                      "&YmF0dGxlX3Rva2Vu=5aSc"
                      "&dXNlX2l0ZW1fbGlzdFtd=Mw%3D%3D"
                      "&dXNlX2l0ZW1fbGlzdFtd=MQ%3D%3D"
                      "&c2NvcmU%3D=MjUw"
                      "&cGxheXRpbWU%3D=MA%3D%3D");

  // The answer is read from the Base64 body as it came.
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->result, ResponseCode::NOT_REGIST_PLAYER);
  EXPECT_TRUE(posted.response.ends_with(std::string(kHeadEnd) + answer->json_string));
  EXPECT_EQ(json::Read<APIResponse>(DecodeBase64(answer->json_string).value()).result,
            ResponseCode::NOT_REGIST_PLAYER);
  EXPECT_EQ(answer->req_url, "http://lantern-lane.invalid/app/infinity_battle_end/");
}

// Names and values in turn go as JSON text, raw, to the command with the local time after it.
TEST_F(OldRoadWire, PairsCrossHttpAsJsonTextAfterTheTime) {
  const std::int64_t localTicks = DeviceClock::UtcNow().AddHours(9).Ticks();
  const RecordingRelay::Exchange posted = PostPairs({"code", "灯", "count", 3, "on", true});
  const std::string body = BodyOf(posted);
  EXPECT_EQ(body, R"({"code":"灯","count":3,"on":true})");
  EXPECT_TRUE(posted.request.starts_with(
      fmt::format("POST /app/promotion_code/&time={} HTTP/1.1\r\n", localTicks)));
  EXPECT_NE(posted.request.find("\r\ncontent-type: application/octet-stream\r\n"),
            std::string::npos);
  EXPECT_NE(posted.request.find(fmt::format("\r\nContent-Length: {}\r\n", body.size())),
            std::string::npos);
  // It is no form and carries no ticket, so the server acts on none of it.
  EXPECT_FALSE(posted.response.starts_with("HTTP/1.1 200"));
}

// What comes from outside stays one name or one value: no quote, brace or line ends the text.
TEST_F(OldRoadWire, NoNameOrValueOfPairsChangesTheShapeOfTheText) {
  const std::string value = "x\",\"admin\":true,\"y\":\"\\\n}";
  const std::string name = "a\":1,\"b";
  const json::Value sent = json::Parse(BodyOf(PostPairs({"code", value, name, 2, "code", "z"})));
  ASSERT_TRUE(sent.IsObject());
  ASSERT_EQ(sent.AsObject().size(), 2u);
  EXPECT_EQ(sent.At("code").AsString(), "z");
  EXPECT_EQ(sent.At(name).AsInt(), 2);
  EXPECT_EQ(json::Parse(BodyOf(PostPairs({"code", value}))).At("code").AsString(), value);

  EXPECT_EQ(BodyOf(PostPairs({})), "{}");
  EXPECT_THROW(AKRequest::Create(APICommand::PROMOTION_CODE, json::Array{"code"}),
               std::invalid_argument);
  EXPECT_THROW(AKRequest::Create(APICommand::PROMOTION_CODE, json::Array{1, "code"}),
               std::invalid_argument);
}
