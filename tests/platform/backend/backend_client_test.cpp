// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/backend/both_transports.h"
#include "platform/backend/codec.h"
#include "platform/engine/component.h"
#include "platform/time/device_clock.h"

namespace {

using namespace backend;
using testing::ElementsAre;
using testing::Field;

// Runs each case through the client's free calls, which act for the session signed in last. CodeOf
// waits for a call that is expected to fail and yields its error code, so a refusal is checked in
// one line.
class BackendClientTest : public BothTransportsTest {
 protected:
  template <class T>
  int CodeOf(const Call<T>& call) {
    return Await(call).Failure().code;
  }

  // The device id is derived from the nickname, so each nickname gets an account of its own, and
  // the player registered last is the one that later calls act for. The nickname goes straight
  // into the host's record, not through WriteUserData.
  Session RegisterAs(const std::string& nickname) {
    const Session session = SignInAs(nickname + "'s device");
    host_->WriteRecord("nickname", nickname);
    return session;
  }
};
ON_BOTH_TRANSPORTS(BackendClientTest);

TEST_P(BackendClientTest, SignInCreatesTheAccountOnceAndBringsItsData) {
  // This refusal comes first because "phone" must still be unknown; newly_created below then shows
  // that the refused sign-in left no account behind.
  EXPECT_EQ(CodeOf(SignIn({.device_id = "phone", .create_account = false})), kPlayerNotFound);
  EXPECT_EQ(CodeOf(SignIn({.device_id = ""})), kInvalidRequest);
  EXPECT_FALSE(IsSignedIn());

  const Session first = SignInAs("phone");
  EXPECT_TRUE(first.newly_created);
  EXPECT_THAT(first.player_id, testing::MatchesRegex("[0-9A-F]{16}"));
  WriteUserData({{"nickname", "ともしび"}});

  const auto again = SignIn({.device_id = "phone", .with_user_data = true});
  // Sent before the second sign-in is answered, so it still carries the first ticket, which has to
  // stay valid. As answers come in order, waiting for this one also means that the sign-in's
  // outcome can be read below.
  const auto withFirstTicket = ReadServerTime();
  EXPECT_TRUE(Await(withFirstTicket));
  const Session second = *again.Outcome();
  EXPECT_FALSE(second.newly_created);
  EXPECT_EQ(second.player_id, first.player_id);
  EXPECT_NE(second.ticket, first.ticket);
  EXPECT_EQ(second.user_data, (TextMap{{"nickname", "ともしび"}}));
}

TEST_P(BackendClientTest, CallsNeedAValidTicket) {
  EXPECT_EQ(CodeOf(ReadServerTime()), kNotAuthenticated);
  EXPECT_EQ(CodeOf(ReadTitleData({"tips1"})), kNotAuthenticated);
  EXPECT_EQ(CodeOf(ExecuteFunction("server_maintenance")), kNotAuthenticated);

  const Session session = SignInAs();
  // The player id stands where the ticket belongs: knowing who a player is must not be enough to
  // act as that player.
  const auto forged = CallAndWait(host_->Connection(), session.player_id, calls::ReadUserData{});
  EXPECT_EQ(forged.Failure().code, kNotAuthenticated);
  ForgetCredentials();
  EXPECT_EQ(CodeOf(ReadServerTime()), kNotAuthenticated);
}

TEST_P(BackendClientTest, AnUnlinkedDeviceLosesItsAccount) {
  const Session before = SignInAs("phone");
  EXPECT_EQ(CodeOf(UnlinkDevice("tablet")), kInvalidRequest);
  EXPECT_EQ(Await(ReadAccountInfo())->deviceId, "phone");

  EXPECT_TRUE(Await(UnlinkDevice("phone")));
  EXPECT_EQ(Await(ReadAccountInfo())->deviceId, "");
  // The ticket is still recognised but no longer gives any right to the account, hence
  // kNotAuthorized and not kNotAuthenticated.
  EXPECT_EQ(CodeOf(WriteUserData({{"coin", "1"}})), kNotAuthorized);
  EXPECT_NE(SignInAs("phone").player_id, before.player_id);
}

TEST_P(BackendClientTest, CallsApplyAndAreAnsweredInOrderOnALaterFrame) {
  SignInAs();
  std::vector<int> sent;
  std::vector<int> answered;
  for (int i = 0; i < 40; ++i) {
    sent.push_back(i);
    WriteUserData({{"coin", std::to_string(i)}});
    // Each read follows a write to the same key without waiting, so it must see exactly its own
    // round's number; a read overtaken by the next write would answer i + 1.
    ReadUserData({"coin"}).Then(
        [&](const auto& record) { answered.push_back(std::stoi(record->at("coin"))); });
  }
  // All answers have arrived by now, but callbacks run only within a frame, so nothing may be
  // recorded until RunFrames.
  host_->WaitForAnswers();
  EXPECT_TRUE(answered.empty());
  RunFrames();
  EXPECT_EQ(answered, sent);
}

// Counts one step after each await, so the counter tells how far the task came: 1 once the read is
// answered, 2 once the write is. The counter belongs to the caller and must outlive the task.
Task AddOneCoin(int* steps) {
  const auto record = co_await ReadUserData({"coin", "team"});
  ++*steps;
  co_await WriteUserData({{"coin", std::to_string(std::stoi(record->at("coin")) + 1)}});
  ++*steps;
}

struct CallOwner : Component {};

TEST_P(BackendClientTest, ATaskAwaitsCallsAndMayEndWhileItWaits) {
  SignInAs();
  host_->WriteRecord("coin", "1");
  const Ref<CallOwner> owner = Spawn("<object/>")->Add<CallOwner>();
  int steps = 0;
  owner->StartTask(AddOneCoin(&steps));
  Settle();
  EXPECT_EQ(steps, 2);

  // Stopped before its first answer, the task neither counts a step nor sends its write, so the
  // coin stays at the 2 that the first run made of 1.
  owner->StartTask(AddOneCoin(&steps)).Stop();
  Settle();
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(host_->ReadRecord("coin"), "2");
}

TEST_P(BackendClientTest, AWriteTakesUpToTenKeysAndAMissingKeyIsNoFailure) {
  SignInAs();
  TextMap data;
  // Eleven keys are one more than a write takes. The length of 10 is spelled out because the text
  // holds a zero byte that would otherwise end it: seven single bytes and a letter of three.
  // Quotes, comment dashes and the line break must come back unchanged.
  for (int i = 0; i < 11; ++i) data[fmt::format("k'{}", i)] = std::string("\"; --\n\0灯", 10);
  EXPECT_EQ(CodeOf(WriteUserData(data)), kInvalidRequest);
  EXPECT_EQ(CodeOf(WriteUserData({{"big", std::string(wire::kMaxRequestBytes * 2, 'x')}})),
            kTooLarge);
  EXPECT_TRUE(Await(WriteUserData({})));
  // Still empty, so neither refused write stored a part of its data.
  EXPECT_EQ(*Await(ReadAllUserData()), TextMap());

  data.erase("k'10");
  EXPECT_TRUE(Await(WriteUserData(data)));
  EXPECT_EQ(*Await(ReadAllUserData()), data);
  EXPECT_EQ(*Await(ReadUserData({"k'3", "missing"})), (TextMap{{"k'3", data["k'3"]}}));
}

// Each limit lies far above what the game writes, and a write beyond it changes nothing.
TEST_P(BackendClientTest, AValueARecordAndARequestHaveTheirLimits) {
  SignInAs();
  const std::string full(kMaxValueBytes, 'x');
  EXPECT_EQ(CodeOf(WriteUserData({{"a", full + "x"}})), kTooLarge);
  // Each value is within its own limit, and the record has room for fifteen of them, so it is the
  // size of the request that is refused here.
  EXPECT_EQ(CodeOf(WriteUserData({{"a", full}, {"b", full}, {"c", full}, {"d", full}})), kTooLarge);

  // Keys "a" to "o" each take the key's byte and the value; the last no longer fits.
  std::int64_t stored = 0;
  for (char key = 'a'; key < 'p'; ++key) {
    EXPECT_TRUE(Await(WriteUserData({{std::string(1, key), full}}))) << key;
    stored += 1 + static_cast<std::int64_t>(full.size());
  }
  EXPECT_EQ(CodeOf(WriteUserData({{"p", full}})), kTooLarge);
  const std::int64_t room = kMaxRecordBytes - stored;
  const std::string name(100, 'n');
  // The value is sized to leave exactly name.size(), 100 bytes: one byte goes to the key "p" and
  // the rest of the room to the text. A statistic with a 100-byte name then fails, as its number
  // needs space too, while a name of 92 bytes leaves 8 for it.
  EXPECT_TRUE(Await(WriteUserData({{"p", std::string(room - 1 - name.size(), 'x')}})));
  EXPECT_EQ(CodeOf(UpdateStatistics({{name, 1}})), kTooLarge);
  EXPECT_TRUE(Await(UpdateStatistics({{name.substr(8), 1}})));
  EXPECT_EQ(Await(ReadAllUserData())->size(), 16u);
  // Shrinking "a" frees full.size() - 1 bytes and "q" takes full.size() + 1, so the record would
  // grow by two. The write is refused as a whole, and "a" keeps its old value.
  EXPECT_EQ(CodeOf(WriteUserData({{"a", "y"}, {"q", full}})), kTooLarge);
  EXPECT_EQ(Await(ReadUserData({"a"}))->at("a"), full);
}

// The reader alone would round 0.6 to 1 and 2.5 to 2, and take " 7" for 7.
TEST_P(BackendClientTest, AnAmountIsAWholeNumberPlainlyWritten) {
  const Session session = SignInAs();
  // Borrows the ticket from a properly encoded request, then replaces target and body, so that a
  // test can send text which the typed calls would never produce.
  const auto post = [&](std::string_view call, const std::string& body) {
    wire::Request request = Encode(calls::WriteUserData{}, session.ticket);
    request.target = std::string(wire::kCallPath) + std::string(call);
    request.body = body;
    return host_->Connection().Exchange(request);
  };
  // The amount is pasted into the JSON as it stands, so a case with quotes of its own arrives as a
  // string and one without as a number or a literal.
  const auto change = [&](std::string_view amount) {
    return post(calls::ChangeCurrency::kName,
                fmt::format(R"({{"currency":"CO","change":{}}})", amount));
  };
  for (const char* amount : {"0.6", "2.5", "-0.5", R"(" 7")", R"("7 ")", R"("+7")", R"("07")",
                             R"("7.0")", R"("0x7")", "1e30", "true", "null"}) {
    EXPECT_EQ(Decode<int>(*change(amount)).Failure().code, kInvalidRequest) << amount;
  }
  for (const char* amount : {"7", R"("7")", "7.0", "-7", R"("-7")", "14"}) {
    EXPECT_TRUE(Decode<int>(*change(amount))) << amount;
  }
  // The accepted amounts add up to 7 + 7 + 7 - 7 - 7 + 14 = 21, so none of the refused ones was
  // applied. Their order also keeps the balance from falling below zero on the way.
  EXPECT_EQ(Await(ReadInventory())->currencies.at(kCoins), 21);

  // The same rule in other calls. The price of 29.6 would match item 2's price of 30 if it were
  // rounded, and the step is nested in a JSON text within the JSON body.
  const std::pair<std::string_view, const char*> others[] = {
      {calls::UpdateStatistics::kName, R"({"statistics":{"coin":0.5}})"},
      {calls::ConsumeItem::kName, R"({"instance_id":"1","count":" 1"})"},
      {calls::PurchaseItem::kName,
       R"({"catalog":"item","item_id":"2","price":29.6,"currency":"CO"})"},
      {calls::ExecuteFunction::kName,
       R"({"function_name":"tutorial_step","parameter_json":"{\"step\":2.5}"})"},
  };
  for (const auto& [call, body] : others) {
    EXPECT_EQ(Decode<Done>(*post(call, body)).Failure().code, kInvalidRequest) << call;
  }
  EXPECT_TRUE(Await(ReadStatistics())->empty());
}

TEST_P(BackendClientTest, TitleDataIsServedButServerTablesAreNot) {
  SignInAs();
  // The server's table is asked for by its bare name and by a path that climbs out of the title
  // folder. Both are left out of the answer as unknown names, without failing the call.
  const auto tables =
      Await(ReadTitleData({"tips1", "built_in_player", "../server/built_in_player"}));
  EXPECT_EQ(*tables, (TextMap{{"tips1", R"({"fields":["灯"]})"}}));
}

TEST_P(BackendClientTest, StatisticsAndCurrenciesAreKept) {
  SignInAs();
  UpdateStatistics({{"coin", 1}, {"coin_free", 2}});
  UpdateStatistics({{"coin", 3}});
  EXPECT_EQ(*Await(ReadStatistics()), (NumberMap{{"coin", 3}, {"coin_free", 2}}));

  EXPECT_EQ(*Await(AddCurrency(kCoins, 50)), 50);
  // 50 plus the largest int would overflow, so the change is refused; the 30 left after
  // subtracting 20 shows that the balance stayed at 50.
  EXPECT_EQ(CodeOf(AddCurrency(kCoins, std::numeric_limits<int>::max())), kInvalidRequest);
  EXPECT_EQ(CodeOf(AddCurrency("XX", 1)), kInvalidRequest);
  EXPECT_EQ(*Await(SubtractCurrency(kCoins, 20)), 30);
  EXPECT_EQ(Await(ReadInventory())->currencies, (NumberMap{{"CO", 30}, {"SE", 0}}));
}

TEST_P(BackendClientTest, ItemsAreBoughtAtTheirPriceAndUsedUp) {
  SignInAs();
  const Catalog catalog = *Await(ReadCatalog("item"));
  ASSERT_THAT(catalog.items,
              ElementsAre(Field(&CatalogItem::item_id, "2"), Field(&CatalogItem::item_id, "1")));
  EXPECT_EQ(catalog.items[0].custom_data, R"({"id":2})");
  EXPECT_EQ(CodeOf(ReadCatalog("hats")), kItemNotFound);

  // Two purchases at 30 leave 10 of the 70 coins, too little for a third. The calls need no
  // waiting in between because they apply in the order sent.
  AddCurrency(kCoins, 70);
  EXPECT_EQ(CodeOf(PurchaseItem("item", "9", 30, kCoins)), kItemNotFound);
  EXPECT_EQ(CodeOf(PurchaseItem("item", "2", 1, kCoins)), kWrongPrice);
  PurchaseItem("item", "2", 30, kCoins);
  PurchaseItem("item", "2", 30, kCoins);
  EXPECT_EQ(CodeOf(PurchaseItem("item", "2", 30, kCoins)), kInsufficientFunds);

  const Inventory inventory = *Await(ReadInventory());
  EXPECT_EQ(inventory.currencies.at(kCoins), 10);
  // Both purchases are stacked in one instance with a count of 2. Using 3 of them fails without
  // taking any, and using the last ones removes the instance.
  ASSERT_THAT(inventory.items, ElementsAre(Field(&ItemInstance::count, 2)));
  const std::string instance = inventory.items[0].instance_id;
  EXPECT_EQ(CodeOf(ConsumeItem(instance, 3)), kItemNotFound);
  EXPECT_EQ(CodeOf(ConsumeItem(instance, -1)), kInvalidRequest);
  EXPECT_TRUE(Await(ConsumeItem(instance, 2)));
  EXPECT_TRUE(Await(ReadInventory())->items.empty());
}

TEST_P(BackendClientTest, BuiltInFriendsCanBeAddedTaggedAndLookedUp) {
  const Session session = RegisterAs("あかり");
  EXPECT_EQ(CodeOf(SetFriendTags("NPC1", {"early"})), kPlayerNotFound);
  EXPECT_EQ(CodeOf(AddFriend("NPC9")), kPlayerNotFound);
  EXPECT_EQ(CodeOf(AddFriend(session.player_id)), kInvalidRequest);
  AddFriend("NPC2");
  AddFriend("NPC1");
  SetFriendTags("NPC2", {R"({"friend_type":2})"});
  // Adding a friend again keeps both the place in the list and the tags, as the checks below show.
  AddFriend("NPC2");

  const std::vector<Friend> friends = *Await(ReadFriends());
  ASSERT_THAT(friends,
              ElementsAre(Field(&Friend::friend_id, "NPC2"), Field(&Friend::friend_id, "NPC1")));
  EXPECT_THAT(friends[0].tags, ElementsAre(R"({"friend_type":2})"));
  EXPECT_EQ(Await(ReadProfile("NPC1"))->display_name, "モモ");
}

// A player whom another turned away would be back among that player's followers by this call,
// past the friend request's limits; and a friend's tags are part of the record.
TEST_P(BackendClientTest, FriendsAreAddedByRequestAndTheirTagsCountTowardsTheRecord) {
  const Session akari = RegisterAs("あかり");
  RegisterAs("ほたる");
  EXPECT_EQ(CodeOf(AddFriend(akari.player_id)), kInvalidRequest);
  EXPECT_TRUE(Await(ReadFriends())->empty());

  AddFriend("NPC1");
  AddFriend("NPC2");
  const std::string full(kMaxValueBytes, 'x');
  EXPECT_EQ(CodeOf(SetFriendTags("NPC1", {"short", full + "x"})), kTooLarge);
  // Fourteen values, "a" to "n", leave room for one more of full size. The tags of NPC1 take that
  // place, so neither tags for NPC2 nor a fifteenth value fit afterwards.
  for (char key = 'a'; key < 'o'; ++key) WriteUserData({{std::string(1, key), full}});
  EXPECT_TRUE(Await(SetFriendTags("NPC1", {full})));
  EXPECT_EQ(CodeOf(SetFriendTags("NPC2", {full})), kTooLarge);
  EXPECT_EQ(CodeOf(WriteUserData({{"o", full}})), kTooLarge);

  const std::vector<Friend> friends = *Await(ReadFriends());
  ASSERT_THAT(friends,
              ElementsAre(Field(&Friend::friend_id, "NPC1"), Field(&Friend::friend_id, "NPC2")));
  EXPECT_THAT(friends[0].tags, ElementsAre(full));
  EXPECT_TRUE(friends[1].tags.empty());
}

// Every player's list of helpers showed a stranger's nickname of 60,000 letters.
TEST_P(BackendClientTest, ANicknameIsOneThatTheNameEntryTakes) {
  RegisterAs("あかり");
  // Each of these letters takes three bytes in UTF-8, so substr(3) below drops exactly one. Ten
  // letters are taken and eleven refused, whatever their bytes; a single letter is too short,
  // while "ab" is long enough.
  std::string eleven;
  for (int i = 0; i < 11; ++i) eleven += "あ";
  for (const std::string& refused :
       {std::string(60'000, 'W'), std::string("あ"), eleven, std::string("あか り"),
        std::string("あか\"り"), std::string("あか\nり")}) {
    // The valid coin travels along to show that a refused nickname rejects the whole write.
    EXPECT_EQ(CodeOf(WriteUserData({{"nickname", refused}, {"coin", "1"}})), kInvalidRequest)
        << refused.substr(0, 20);
  }
  EXPECT_EQ(*Await(ReadAllUserData()), (TextMap{{"nickname", "あかり"}}));
  for (const std::string& taken :
       {std::string("ab"), eleven.substr(3), std::string("ＬａｎｅＡ１")}) {
    EXPECT_TRUE(Await(WriteUserData({{"nickname", taken}}))) << taken;
  }
}

TEST_P(BackendClientTest, TwoPlayersSeeEachOthersProfileAndNothingElse) {
  const Session akari = RegisterAs("あかり");
  WriteUserData({{"support_pwd", "secret"}});
  AddCurrency(kCoins, 10);
  PurchaseItem("item", "1", 10, kCoins);
  const std::string instance = Await(ReadInventory())->items.at(0).instance_id;

  const Session hotaru = RegisterAs("ほたる");
  EXPECT_EQ(Await(ReadProfile(akari.player_id))->display_name, "あかり");
  // The second player is signed in by now, so the first one's ticket is passed explicitly to look
  // the other way.
  EXPECT_EQ(CallAndWait(host_->Connection(), akari.ticket, calls::ReadProfile{hotaru.player_id})
                ->display_name,
            "ほたる");
  EXPECT_EQ(CodeOf(ReadProfile("0123456789ABCDEF")), kPlayerNotFound);

  EXPECT_EQ(CodeOf(AddFriend(akari.player_id)), kInvalidRequest);
  EXPECT_EQ(*Await(ReadAllUserData()), (TextMap{{"nickname", "ほたる"}}));
  EXPECT_EQ(CodeOf(ConsumeItem(instance, 1)), kItemNotFound);
  EXPECT_EQ(CodeOf(UnlinkDevice("あかり's device")), kInvalidRequest);
  // A player id used as a device id must not open that player's account. This comes last because
  // it changes who is signed in.
  EXPECT_TRUE(SignInAs(akari.player_id).user_data.empty());
}

TEST_P(BackendClientTest, BadRequestsGetAnErrorAndChangeNothing) {
  const Session session = SignInAs();
  // Several bodies put a good "a" before the faulty part, so a write applied piece by piece would
  // leave it in the record, which has to be empty at the end. The long run of brackets tests
  // nesting deep enough to exhaust a parser that recurses without a limit.
  const std::tuple<std::string, std::string, int> cases[] = {
      {"/api/write_user_data", "", kInvalidRequest},
      {"/api/write_user_data", "[]", kInvalidRequest},
      {"/api/write_user_data", R"({"data":{"a":"1")", kInvalidRequest},
      {"/api/write_user_data", R"({"data":{"a":"1","b":[]}})", kInvalidRequest},
      {"/api/write_user_data", R"({"data":{"a":"1","":"2"}})", kInvalidRequest},
      {"/api/write_user_data", "{\"data\":{\"a\":\"\xFF\"}}", kInvalidRequest},
      {"/api/write_user_data", std::string(100'000, '['), kInvalidRequest},
      {"/api/execute_function", R"({"function_name":"nothing"})", kUnknownCall},
      {"/api/%zz", "{}", kInvalidRequest},
      {"/api/nothing", "{}", kUnknownCall},
      {"/", "{}", kUnknownCall},
  };
  for (const auto& [target, body, code] : cases) {
    wire::Request request = Encode(calls::WriteUserData{}, session.ticket);
    request.target = target;
    request.body = body;
    EXPECT_EQ(Decode<Done>(*host_->Connection().Exchange(request)).Failure().code, code)
        << target << " " << body.substr(0, 40);
  }
  EXPECT_TRUE(Await(ReadAllUserData())->empty());
}

TEST_P(BackendClientTest, MaintenanceIsToldByItsFunction) {
  SignInAs();
  EXPECT_EQ(Await(ExecuteFunction("server_maintenance"))->json, R"({"result":0,"field":[]})");
  host_->SetMaintenance(true);
  EXPECT_EQ(Await(ExecuteFunction("server_maintenance"))->json, R"({"result":1104,"field":[]})");
  // Maintenance is only announced: other calls are still answered, and it is up to the client to
  // act on the result.
  EXPECT_TRUE(Await(ReadTitleData({"tips1"})));
}

TEST_P(BackendClientTest, BothClocksMoveByTheSameAmount) {
  SignInAs();
  const DateTime server = *Await(ReadServerTime());
  const DateTime device = DeviceClock::UtcNow();
  // One day in seconds. Each clock is compared with its own earlier reading, so the two need not
  // agree with each other.
  host_->MoveBothClocks(86'400);
  EXPECT_NEAR((*Await(ReadServerTime()) - server).TotalSeconds(), 86'400, 60);
  EXPECT_NEAR((DeviceClock::UtcNow() - device).TotalSeconds(), 86'400, 1);
  EXPECT_EQ(server.Kind(), DateTimeKind::Utc);
}

TEST_P(BackendClientTest, AFailedOrUnsentWriteChangesNothing) {
  SignInAs();
  // Only calls of the named kind count, so the time request in between does not use up the second
  // place: "first" is stored, "failed" is refused and "third" goes through again.
  host_->FailCall(2, "write_user_data");
  WriteUserData({{"first", "1"}});
  ReadServerTime();
  EXPECT_EQ(CodeOf(WriteUserData({{"failed", "1"}})), kUnavailable);
  WriteUserData({{"third", "1"}});

  host_->SetNetwork(false);
  const auto unsent = WriteUserData({{"unsent", "1"}});
  // Even without a network the failure is not there at once; it has to be awaited like any other
  // answer.
  EXPECT_FALSE(unsent.IsDone());
  EXPECT_EQ(CodeOf(unsent), kNoConnection);
  EXPECT_THROW(*unsent.Outcome(), std::runtime_error);

  host_->SetNetwork(true);
  // The unsent write is missing although the network is back, so a failed call is not sent again
  // later.
  EXPECT_EQ(*Await(ReadAllUserData()), (TextMap{{"first", "1"}, {"third", "1"}}));
}

}  // namespace
