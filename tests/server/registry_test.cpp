// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/backend/codec.h"
#include "platform/text/encoding.h"
#include "platform/web/web_request.h"
#include "server/server.h"
#include "support/backend_test.h"

namespace {

using server::Context;
using testing::ElementsAre;

// Reaches the caller as the result of an answer with an empty field list, whether Refuse raises it
// or a Verdict carries it.
constexpr int kNoCoin = 1206;

struct Order {
  int price = 0;
  std::string note;
  // 64 bits wide, because the form test sends 5000000000, which no 32-bit int holds.
  std::vector<std::int64_t> ids;
};
// The names listed here are the keys of the JSON and the fields of the form, and their order is
// the order in the answer.
BOOST_DESCRIBE_STRUCT(Order, (), (price, note, ids))

struct Verdict {
  // Tells an absent parameter from a given one: judge called with {} stores -1 in the purse,
  // though the answer's result is 0.
  int result = -1;
};
BOOST_DESCRIBE_STRUCT(Verdict, (), (result))

// Writes before it checks, so that only a rollback can keep the record whole.
std::vector<Order> Buy(Context& context, const Order& order) {
  const int left = context.Caller().Int("purse") - order.price;
  context.Caller().SetInt("purse", left);
  context.Shared<Order>("orders").Put(order.note, order);
  if (left < 0) server::Refuse(kNoCoin);
  // Fails after both writes and past the coin check, so it shows that an unexpected error is
  // rolled back as a refusal is.
  if (order.note == "fault") context.ServerTable<Order>("no_such_table");
  return {order};
}

Verdict Judge(Context& context, const Verdict& verdict) {
  context.Caller().SetInt("purse", verdict.result);
  return verdict;
}

class ServerRegistryTest : public BackendTest, public testing::WithParamInterface<StoreEngine> {
 protected:
  // Signing in comes before the purse is written, since the record belongs to the player signed
  // in. Every test thus starts with 100 coins.
  ServerRegistryTest() {
    server::Registry& registry = host_->LocalServer().Functions();
    registry.cloudFunctions.emplace("buy", Buy);
    registry.cloudFunctions.emplace("judge", Judge);
    registry.oldRoadCommands.emplace("buy/", Buy);
    SignInAs();
    host_->WriteRecord("purse", "100");
  }

  auto Execute(const std::string& name, const std::string& params) {
    return Await(backend::ExecuteFunction(name, params));
  }

  // Takes the form by value because it encodes names and values in place. The reply is Base64 too,
  // so a refusal comes back as JSON, but a failed request as its error text.
  std::string PostBuy(wire::Form form) {
    for (auto& [name, value] : form) {
      name = EncodeBase64(name);
      value = EncodeBase64(value);
    }
    const WebRequest request = WebRequest::Post("http://lantern-lane.invalid/app/buy/", form);
    Settle();
    return request.Error().empty() ? DecodeBase64(request.Body()).value() : request.Error();
  }

  // Acts as whoever is signed in when it is called, so a later SignInAs changes whose record the
  // work sees.
  void Inside(const std::function<void(Context&)>& work) {
    host_->LocalServer().ActAs(backend::PlayerId(), work);
  }
};

TEST_P(ServerRegistryTest, AFunctionCommitsOnlyWhenItSucceeds) {
  EXPECT_EQ(Execute("buy", R"({"price":30,"note":"a"})")->json,
            R"({"result":0,"field":[{"price":30,"note":"a","ids":[]}]})");
  // 70 - 71 = -1 is written to the purse before the refusal, and must not remain.
  EXPECT_EQ(Execute("buy", R"({"price":71,"note":"b"})")->json, R"({"result":1206,"field":[]})");
  EXPECT_EQ(Execute("buy", R"({"price":"dear"})").Failure().code, backend::kInvalidRequest);
  EXPECT_EQ(Execute("buy", R"({"price":0.6,"note":"c"})").Failure().code, backend::kInvalidRequest);
  EXPECT_EQ(Execute("buy", R"({"price":1,"note":"fault"})").Failure().code,
            backend::kInternalError);
  // Only the fault is reported; the refusal and the two unreadable orders before it are not.
  EXPECT_THAT(TakeReports(), ElementsAre(testing::HasSubstr("no_such_table")));

  EXPECT_EQ(host_->ReadRecord("purse"), "70");
  Inside([](Context& context) { EXPECT_EQ(context.Shared<Order>("orders").All().size(), 1u); });
}

TEST_P(ServerRegistryTest, AReturnedFailureCodeIsARefusalToo) {
  EXPECT_EQ(Execute("judge", "{}")->json, R"({"result":0})");
  EXPECT_EQ(Execute("judge", R"({"result":1206})")->json, R"({"result":1206,"field":[]})");
  // The second call wrote 1206 before returning it as its result; the purse still holds the first
  // call's -1.
  EXPECT_EQ(host_->ReadRecord("purse"), "-1");
}

TEST_P(ServerRegistryTest, TheOldRoadReadsAFormIntoTheRecord) {
  // The two ids[] fields are apart in the form, yet become one array in their order. The note's
  // Base64, 54GvID4+Pj8mPQ==, has a plus and equals signs, which the form encoding must carry
  // unharmed.
  EXPECT_EQ(PostBuy({{"token", backend::SessionTicket()},
                     {"ids[]", "5000000000"},
                     {"price", "30"},
                     {"note", "灯 >>>?&="},
                     {"ids[]", "2"}}),
            R"({"result":0,"field":[{"price":30,"note":"灯 >>>?&=","ids":[5000000000,2]}]})");
  EXPECT_EQ(host_->ReadRecord("purse"), "70");
}

TEST_P(ServerRegistryTest, TheOldRoadRefusesWithoutChangingAnything) {
  const std::string token = backend::SessionTicket();
  EXPECT_EQ(PostBuy({{"price", "1"}}), R"({"result":1103,"field":[]})");
  EXPECT_EQ(PostBuy({{"token", token}, {"price", "101"}}), R"({"result":1206,"field":[]})");
  // Numbers are read strictly: words, a leading space and a plus sign each fail the whole request,
  // as does a byte that UTF-8 never contains.
  EXPECT_EQ(PostBuy({{"token", token}, {"price", "dear"}}), "HTTP status 400");
  EXPECT_EQ(PostBuy({{"token", token}, {"price", " 1"}}), "HTTP status 400");
  EXPECT_EQ(PostBuy({{"token", token}, {"price", "1"}, {"ids[]", "+2"}}), "HTTP status 400");
  EXPECT_EQ(PostBuy({{"token", token}, {"price", "1"}, {"note", "\xFF"}}), "HTTP status 400");

  host_->SetMaintenance(true);
  EXPECT_THAT(PostBuy({{"token", token}, {"price", "1"}}),
              testing::StartsWith(R"({"result":1104,"field":[],"result_message":"ただいま)"));
  EXPECT_EQ(host_->ReadRecord("purse"), "100");
}

TEST_P(ServerRegistryTest, MovingAnAccountTakesItFromItsOldDevice) {
  const backend::Session old = SignInAs("old phone");
  host_->WriteRecord("nickname", "あかり");
  host_->WriteRecord("support_id", "abc");

  SignInAs("new phone");
  // Runs as the new phone's own, still empty player, and hands that phone to the player found by
  // support id.
  Inside([](Context& context) {
    context.MoveDeviceTo(context.PlayersWith("support_id", "abc").at(0));
  });

  EXPECT_EQ(SignInAs("new phone").player_id, old.player_id);
  // Uses the old phone's ticket, which still answers after the move but no longer has a device
  // linked.
  const auto link =
      backend::CallAndWait(host_->Connection(), old.ticket, backend::calls::ReadAccountInfo{});
  EXPECT_FALSE(link->device_linked);
  EXPECT_TRUE(SignInAs("old phone").user_data.empty());
}

TEST_P(ServerRegistryTest, AnErasedPlayerLeavesNoTraceButCanStillUnlink) {
  const std::string other = backend::PlayerId();
  SignInAs("leaver");
  host_->WriteRecord("nickname", "あかり");
  // The work runs as the other player, while PlayerId() still names the leaver, so the leaver
  // gains a follower.
  host_->LocalServer().ActAs(
      other, [](Context& context) { context.Caller().AddFriend(backend::PlayerId()); });

  Inside([&](Context& context) {
    const server::Player player = context.Caller();
    const auto scores = context.Shared<int>("scores");
    scores.Put("raid 1/mine", 1, player.Id());
    scores.Put("raid 1/灯", 2, other);
    scores.Put("raid 10/theirs", 3, other);
    // The same key and owner as the first score, so 4 replaces 1 instead of adding a record.
    scores.Put("raid 1/mine", 4, player.Id());
    // The slash in the prefix keeps "raid 10/theirs" out.
    EXPECT_THAT(scores.All("raid 1/"), ElementsAre(4, 2));
    EXPECT_THAT(player.Followers(), ElementsAre(other));

    player.Erase();
    // Erasing takes the records that the player owns, here the 4, and leaves those of others under
    // the same prefix.
    EXPECT_THAT(scores.All(), ElementsAre(2, 3));
    EXPECT_TRUE(player.Followers().empty());
    EXPECT_TRUE(context.AllPlayers().empty());
  });
  EXPECT_TRUE(Await(backend::UnlinkDevice("leaver")));
}

TEST_P(ServerRegistryTest, SeededDrawsRepeatBetweenRunsButNotAfterARestart) {
  const auto drawAfterStart = [this](const char* folder) {
    // Replaces the running host, so each draw follows a fresh start. Folders "one" and "two" are
    // new and agree; the second start on "one" finds its earlier data and must draw differently.
    host_.emplace(BackendOptions{.dataFolder = dataFolder_.Path() / folder, .seed = 7});
    std::string drawn;
    Inside([&](Context& context) { drawn = context.Random().Identifier(16); });
    return drawn;
  };
  const std::string first = drawAfterStart("one");
  EXPECT_EQ(drawAfterStart("two"), first);
  EXPECT_NE(drawAfterStart("one"), first);
}

TEST_P(ServerRegistryTest, WeightedDrawsFollowTheirWeights) {
  const std::vector<std::int64_t> weights = {0, 1, 0, 3};
  std::vector<int> counts(weights.size());
  Inside([&](Context& context) {
    for (int i = 0; i < 40'000; ++i) ++counts.at(context.Random().Weighted(weights));
  });
  EXPECT_EQ(counts[0] + counts[2], 0);
  // Weight 1 of a total of 4 gives 40,000 / 4 = 10,000 expected draws. The standard deviation is
  // about 87, so a margin of 400 leaves over four of them.
  EXPECT_NEAR(counts[1], 10'000, 400);
}

INSTANTIATE_TEST_SUITE_P(Engines, ServerRegistryTest, kBothEngines,
                         testing::PrintToStringParamName());

}  // namespace
