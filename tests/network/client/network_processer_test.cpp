// SPDX-License-Identifier: GPL-3.0-or-later
#include "network/client/network_processer.h"

#include "framework/core/global_scene_data_manager.h"
#include "framework/core/scene_manager.h"
#include "framework/dialogs/dialog_manager.h"
#include "framework/services/backend_auth_service.h"
#include "network/client/backend_connection.h"
#include "network/client/http_request.h"
#include "network/records/arena_records.h"
#include "network/records/battle_records.h"
#include "network/records/gift_records.h"
#include "network/records/player_records.h"
#include "network/records/shop_records.h"
#include "platform/device/identity.h"
#include "platform/storage/preferences.h"
#include "platform/text/encoding.h"
#include "platform/web/network.h"
#include "rules/player/player_function.h"
#include "server/server.h"
#include "support/battle_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// What the fixture rule has done, and what it is to answer next.
struct Till {
  // Item ids in the order in which the sales finish, which can differ from the order of sending.
  std::vector<int> sold;
  // Codes used up from the front, one by each run of Sell or Heart that gets as far as looking.
  std::deque<int> refusals;
  // Drops the network after a sale but before its answer is handed back.
  bool cutsNetwork = false;
};

// The request's fields steer the rule: count is how many seconds it takes, and a negative item_id
// makes it throw. The refusal is looked up after the wait, so of several requests in flight the
// first to finish takes it.
RuleTask Sell(APIItemBuyReq request, BackendService& service) {
  Till& till = PerRun<Till>();
  co_await WaitRealSeconds(static_cast<float>(request.count));
  if (request.item_id < 0) throw std::runtime_error("no such item");
  if (!till.refusals.empty()) {
    const int code = till.refusals.front();
    till.refusals.pop_front();
    co_return service.Fail(code);
  }
  till.sold.push_back(request.item_id);
  if (till.cutsNetwork) Network::Get().SetReachable(false);
  co_return service.Succeed();
}

// The server's side of a friend battle's end, which only counts how often it is asked.
std::atomic<int> friendBattleEnds = 0;

void EndFriendBattle(server::Context&, const APIPvpBattleEndReq&) {
  ++friendBattleEnds;
}

// Answers with the next of the till's refusals, if there is one.
RuleTask Heart(APIPlayerHeartReq, BackendService& service) {
  std::deque<int>& refusals = PerRun<Till>().refusals;
  if (refusals.empty()) co_return service.Succeed();
  const int code = refusals.front();
  refusals.pop_front();
  co_return service.Fail(code);
}

// The old server's side of a code that grants one row a letter, the first with one reward.
std::vector<rows::Granted> GrantPerLetter(server::Context&, const APIPromotionCodeReq& request) {
  // The length of the code sets the number of rows: "ab" gives two, with reward counts 1 and 2,
  // and an empty code gives a success without rows.
  std::vector<rows::Granted> rows(request.code.size());
  for (std::size_t index = 0; index < rows.size(); ++index) {
    rows[index].reward.push_back({.reward_count = static_cast<int>(index) + 1});
  }
  return rows;
}

// Refuses without a look at the till, so maintenance can come from a rule while the host itself is
// not in maintenance.
RuleTask ItsMaintenance(APIItemBuyReq, BackendService& service) {
  co_return service.Fail(ResponseCode::MAINTENANCE);
}

}  // namespace

class Sender : public GameTest {
 protected:
  // Signs in before the test body runs, so that the sends have an account behind them.
  Sender() { Await(BackendAuthService::Instance().SilentlyAuthenticate()); }

  // Every result that the handler sees goes into results_, and a give-up as -1.
  void Buy(int itemId, int seconds = 0, std::vector<int> handled = {}) {
    // The wait travels in count, where Sell reads it. The handler runs for each attempt that is
    // answered, so silent resends show up in results_ as further entries.
    APIItemBuyReq request;
    request.item_id = itemId;
    request.count = seconds;
    const auto handler = [this, handled](const Answer& answer) {
      results_.push_back(NetworkProcesser::RecvProcess<APIItemBuyRes>(answer, handled).result);
    };
    NetworkProcesser::SendProcess("buy_item/", request, handler, Sell, true,
                                  [this] { results_.push_back(-1); });
  }

  // The same object that Sell and Heart look up, so a test can change their next answer while
  // requests are under way.
  Till& till_ = PerRun<Till>();
  std::vector<int> results_;
};

TEST_F(Sender, ResendsThreeTimesThenAsksOnceAndActsOnce) {
  Play("network off");
  Buy(7);
  Play("until tappable Retry\nwait 1");
  // The first send and three resends make four entries of 12, the code of a lost connection.
  EXPECT_THAT(results_, ElementsAre(12, 12, 12, 12));
  EXPECT_EQ(DialogManager::Instance().GetDialogCount(), 1);

  Play("network on\ntap Retry\nwait 1");
  // None of the earlier attempts reached the rule, so the item is sold once for five sends.
  EXPECT_THAT(till_.sold, ElementsAre(7));
  EXPECT_EQ(results_.back(), 0);
  EXPECT_EQ(NetworkProcesser::GetSendInfoCount(), 0);
  EXPECT_FALSE(BackendRequest::Road().IsViewVisible());
}

TEST_F(Sender, ARetryThatFailsAgainAsksAgain) {
  Play("network off");
  Buy(7);
  // The first Retry is tapped while the network is still off, so the dialog has to come back for
  // the second one to work.
  Play("until tappable Retry\ntap Retry\nwait 1\nnetwork on\ntap Retry\nwait 1");
  EXPECT_THAT(till_.sold, ElementsAre(7));
}

TEST_F(Sender, ARequestThatWasGivenUpIsNeverReplayed) {
  till_.refusals = {ResponseCode::NO_COIN};
  Buy(1);
  Play("until tappable Cancel\ntap Cancel");
  EXPECT_THAT(results_, ElementsAre(10, -1));

  // The lost connection makes the sender resend what is pending. Had the cancelled purchase kept
  // its entry, item 1 would be sold here too.
  till_.refusals = {ResponseCode::NOT_CONNECTION};
  Buy(2);
  Play("wait 1");
  EXPECT_THAT(till_.sold, ElementsAre(2));
}

TEST_F(Sender, ALostConnectionDoesNotResendWhatIsStillInFlight) {
  till_.refusals = {ResponseCode::NOT_CONNECTION};
  // Item 1 is refused after 2 seconds and resent, to finish at about 4. At 3 seconds item 2 is
  // refused and resent at once, so it sells first. A resend of item 1 at that moment would sell it
  // twice.
  Buy(1, 2);
  Play("wait 3");
  till_.refusals = {ResponseCode::NOT_CONNECTION};
  Buy(2);
  Play("wait 5");
  EXPECT_THAT(till_.sold, ElementsAre(2, 1));
}

// A request of another kind, so that the new send does not take the place of the first.
TEST_F(Sender, ALostConnectionElsewhereDoesNotResendWhatIsStillInFlight) {
  till_.refusals = {ResponseCode::NOT_CONNECTION};
  Buy(1, 2);
  Play("wait 3");
  // The heart's refusal at 3 seconds falls into the second run of the purchase, which lasts from
  // about 2 to 4. The heart alone may be resent, so item 1 is sold once.
  till_.refusals = {ResponseCode::NOT_CONNECTION};
  NetworkProcesser::SendProcess(
      APICommand::PLAYER_HEART, APIPlayerHeartReq{},
      [](const Answer& answer) { NetworkProcesser::RecvProcess<APIPlayerHeartRes>(answer); }, Heart,
      false);
  Play("wait 5");
  EXPECT_THAT(till_.sold, ElementsAre(1));
  EXPECT_EQ(NetworkProcesser::GetSendInfoCount(), 0);
}

TEST_F(Sender, AFinishedSuccessIsDeliveredThoughTheNetworkHasJustDropped) {
  till_.cutsNetwork = true;
  Buy(3);
  Play("wait 1");
  // The sale is done by the time the network drops. Reading its answer as a lost connection would
  // lead to a retry and a second sale.
  EXPECT_THAT(results_, ElementsAre(0));
}

TEST_F(Sender, AHandledCodeAndASendWithoutHandlerLeaveNothingPending) {
  till_.refusals = {ResponseCode::NO_COIN};
  Buy(1, 0, {ResponseCode::NO_COIN});
  NetworkProcesser::SendProcess("buy_item/", APIItemBuyReq{}, {}, Sell, false);
  // Just the first purchase is counted, as a send without a handler makes no entry.
  EXPECT_EQ(NetworkProcesser::GetSendInfoCount(), 1);
  Play("wait 1\nexpect not dialog NetworkErrorDlg");
  EXPECT_THAT(results_, ElementsAre(ResponseCode::NO_COIN));
  EXPECT_EQ(NetworkProcesser::GetSendInfoCount(), 0);
}

TEST_F(Sender, AFaultyRuleAndATimeOutReadAsALostConnection) {
  // The throw is treated like a lost connection, with three silent resends before the dialog, and
  // Cancel adds the -1.
  Buy(-1);
  Play("until tappable Cancel\ntap Cancel");
  // Takes far longer than the sender waits. The time-out gives a single 12 and goes to the dialog
  // without silent resends.
  Buy(1, 3600);
  Play("until dialog NetworkErrorDlg 40");
  EXPECT_THAT(results_, ElementsAre(12, 12, 12, 12, -1, 12));
  EXPECT_THAT(till_.sold, IsEmpty());
}

TEST_F(Sender, TheLoadingViewSwallowsTaps) {
  // The dialog lies under the loading view: its Yes cannot be tapped while the request takes its 2
  // seconds, but can be afterwards.
  DialogManager::Instance().AddDialog("DefaultYesNo");
  Buy(1, 2);
  Play("wait 1\nexpect not tappable Yes\nexpect text \"通信中\"\nwait 2\ntap Yes");
}

TEST_F(Sender, MaintenanceOverridesASuccessAndDropsLaterSends) {
  host_->SetMaintenance(true);
  Buy(1);
  Play("until dialog MaintenanceDlg\nwait 1\nexpect text \"メンテナンス中\"");
  // Dropped without being sent: it adds the give-up's -1 and no result code.
  Buy(2);
  Play("wait 1\ntap Quit\nexpect game ended");
  EXPECT_THAT(results_, ElementsAre(ResponseCode::MAINTENANCE, -1));
  // The note for the lobby is made in battle, and this test is not in one.
  EXPECT_EQ(Preferences::GetInt("battle_maintenance"), 0);
}

TEST_F(Sender, RequestHandsOverOnlyTheFinalAnswer) {
  // The first refusal is resent silently and the second opens the dialog. The call must stay open
  // through both and end with the answer that follows Retry.
  till_.refusals = {ResponseCode::NOT_CONNECTION, ResponseCode::NO_COIN};
  const auto mended = NetworkProcesser::Request<APIItemBuyRes>("buy_item/", APIItemBuyReq{}, Sell);
  Play("until tappable Retry");
  EXPECT_FALSE(mended.IsDone());
  Play("tap Retry\nwait 1");
  EXPECT_EQ(mended.Outcome()->result, 0);

  till_.refusals = {ResponseCode::NO_COIN};
  const auto givenUp = NetworkProcesser::Request<APIItemBuyRes>("buy_item/", APIItemBuyReq{}, Sell);
  Play("until tappable Cancel\ntap Cancel");
  // A cancelled request ends with CLIENT_FAIL and not with the server's last code.
  EXPECT_EQ(givenUp.Outcome().Failure().code, ResponseCode::CLIENT_FAIL);
}

TEST_F(Sender, AnOldRoadSendWithoutNetworkIsDroppedWithAMessage) {
  Play("network off");
  const auto call =
      NetworkProcesser::Request<APIGiftDeleteMailRes>("gift_delete_mail/", APIGiftDeleteMailReq{});
  // The old road checks the network when sending, so the failure is there before a frame has run.
  EXPECT_FALSE(call.Outcome());
  Play("wait 1\nexpect text \"通信環境の良い所で\"");
}

// On the old road the fourth lost answer in a row is a failure to report, and the retry of the
// dialog starts a new round of silent resends.
TEST_F(Sender, TheOldRoadAsksAfterThreeResendsAndItsRetryResendsThreeTimesAgain) {
  host_->LocalServer().Functions().oldRoadCommands.insert_or_assign(APICommand::PROMOTION_CODE,
                                                                    GrantPerLetter);
  const auto handler = [this](const Answer& answer) {
    results_.push_back(NetworkProcesser::RecvProcess<APIPromotionCodeRes>(answer).result);
  };
  APIPromotionCodeReq request;
  // One letter grants one row, so the final success has something to hand over.
  request.code = "a";
  NetworkProcesser::SendProcess(APICommand::PROMOTION_CODE, request, handler, true);
  // The send has passed its check of the network and leaves on the next frame.
  Play("network off\nuntil tappable Retry\nwait 1");
  EXPECT_THAT(results_, ElementsAre(12, 12, 12, 10));

  Play("tap Retry\nuntil tappable Retry\nwait 1");
  EXPECT_THAT(results_, ElementsAre(12, 12, 12, 10, 12, 12, 12, 10));
  EXPECT_EQ(DialogManager::Instance().GetDialogCount(), 1);

  Play("network on\ntap Retry\nwait 1\nexpect not dialog NetworkErrorDlg");
  EXPECT_EQ(results_.back(), 0);
  EXPECT_EQ(NetworkProcesser::GetSendInfoCount(), 0);
}

TEST_F(Sender, ANewSendTakesThePlaceOfAFailedOne) {
  till_.refusals = {ResponseCode::NO_COIN};
  Buy(1);
  Play("until tappable Retry");
  Buy(2);
  // The dialog of the first purchase is still open, but its entry was given up with -1 when the
  // second was sent. Its Retry must therefore not bring item 1 back.
  Play("wait 1\ntap Retry\nwait 1");
  EXPECT_THAT(results_, ElementsAre(10, -1, 0));
  EXPECT_THAT(till_.sold, ElementsAre(2));
}

// The friend battle's end is read with the endless mode's record, and the profile's balance
// request has no handler: neither may leave an entry behind.
TEST_F(Sender, EntriesAreFoundByTheRequestThatMadeThem) {
  // The counter is a global that outlives a test, so it starts from 0 here.
  friendBattleEnds = 0;
  host_->LocalServer().Functions().oldRoadCommands.insert_or_assign(APICommand::PVP_BATTLE_END,
                                                                    EndFriendBattle);
  const auto handler = [this](const Answer& answer) {
    results_.push_back(NetworkProcesser::RecvProcess<APIInfinityBattleEndRes>(answer).result);
  };
  NetworkProcesser::SendProcess(APICommand::PVP_BATTLE_END, APIPvpBattleEndReq{}, handler, true);
  Play("network off\nuntil tappable Retry\nwait 1");
  EXPECT_THAT(results_, ElementsAre(12, 12, 12, 10));
  EXPECT_EQ(DialogManager::Instance().GetDialogCount(), 1);
  // Nothing reached the server while the network was off, so the count of 1 after the retry is
  // that one send.
  EXPECT_EQ(friendBattleEnds, 0);

  Play("network on\ntap Retry\nwait 1");
  EXPECT_EQ(results_.back(), 0);
  EXPECT_EQ(friendBattleEnds, 1);
  EXPECT_EQ(NetworkProcesser::GetSendInfoCount(), 0);

  NetworkProcesser::SendProcess(APICommand::PLAYER_CURRENCY, APIPlayerCurrencyReq{}, {},
                                PlayerFunction::player_currency, false);
  EXPECT_EQ(NetworkProcesser::GetSendInfoCount(), 0);
  Play("wait 1");
  EXPECT_EQ(NetworkProcesser::GetSendInfoCount(), 0);
}

TEST_F(Sender, AFailureThatIsNotToBeRetriedIsGivenUpAtOnce) {
  till_.refusals = {ResponseCode::NO_COIN};
  APIItemBuyReq request;
  request.item_id = 1;
  const auto handler = [this](const Answer& answer) {
    // The last argument rules out a retry: the code is followed at once by the give-up callback,
    // and no dialog opens.
    results_.push_back(NetworkProcesser::RecvProcess<APIItemBuyRes>(answer, {}, false).result);
  };
  NetworkProcesser::SendProcess("buy_item/", request, handler, Sell, true,
                                [this] { results_.push_back(-1); });
  Play("wait 1\nexpect not dialog NetworkErrorDlg");
  EXPECT_THAT(results_, ElementsAre(10, -1));
  EXPECT_EQ(NetworkProcesser::GetSendInfoCount(), 0);
}

TEST_F(Sender, AnEndedSessionIsAnnouncedAlsoWhenTheCallerListsIt) {
  till_.refusals = {ResponseCode::EXPIRED_TOKEN};
  // Listing a code keeps the error dialog away for others, such as NO_COIN, but an ended session
  // still has to send the player to the title.
  Buy(1, 0, {ResponseCode::EXPIRED_TOKEN});
  Play("until tappable DefaultOk/Ok\nexpect text \"タイトル画面に戻るゾ\"");
  EXPECT_THAT(results_, ElementsAre(ResponseCode::EXPIRED_TOKEN));
  EXPECT_EQ(NetworkProcesser::GetSendInfoCount(), 0);
}

class SenderInBattle : public BattleTest {
 protected:
  // Both tests need to start inside a battle, since the preference they check depends on it.
  SenderInBattle() { EnterBattle(); }
};

TEST_F(SenderInBattle, MaintenanceOnTheBackendRoadIsRememberedForTheLobby) {
  const auto refused =
      NetworkProcesser::Request<APIItemBuyRes>("buy_item/", APIItemBuyReq{}, ItsMaintenance);
  Play("until dialog MaintenanceDlg");
  EXPECT_EQ(refused.Outcome().Failure().code, ResponseCode::MAINTENANCE);
  EXPECT_EQ(Preferences::GetInt("battle_maintenance"), 1);
}

TEST_F(SenderInBattle, MaintenanceOnTheOldRoadShowsTheServersWords) {
  // Here the host is in maintenance and the old road shows the server's own text. Unlike a refusal
  // on the backend road, this leaves the preference at 0.
  host_->SetMaintenance(true);
  NetworkProcesser::Request<APIGiftDeleteMailRes>("gift_delete_mail/", APIGiftDeleteMailReq{});
  Play("until dialog MaintenanceDlg\nwait 1\nexpect text \"ただいまメンテナンス中だゾ\"");
  EXPECT_EQ(Preferences::GetInt("battle_maintenance"), 0);
}

TEST_F(Sender, MaintenanceLetsOnlyTheHelpThroughAndAClosedVersionNothing) {
  // One refusal is enough: the sender remembers the maintenance and judges the later sends by it.
  till_.refusals = {ResponseCode::MAINTENANCE};
  Buy(1);
  Play("until dialog MaintenanceDlg");
  // Whether the send was dropped at once.
  const auto dropped = [](const char* command, bool oldRoad) {
    // Shared with the callback, because a send that was let through may give up after this lambda
    // has returned.
    const auto givenUp = std::make_shared<bool>(false);
    const auto tell = [givenUp] { *givenUp = true; };
    oldRoad ? NetworkProcesser::SendProcess(command, APIItemBuyReq{}, {}, false, tell)
            : NetworkProcesser::SendProcess(command, APIItemBuyReq{}, {}, Sell, false, tell);
    return *givenUp;
  };
  EXPECT_TRUE(dropped(APICommand::PLAYER_LOGIN, false));
  for (const char* help : {APICommand::SUPPORT_ID, APICommand::GET_NEWS, APICommand::REQUEST_FAQ}) {
    EXPECT_FALSE(dropped(help, false)) << help;
  }
  // The roads differ in what they let through: the old one takes SUPPORT_ID but drops GET_NEWS,
  // which passes on the backend road.
  EXPECT_FALSE(dropped(APICommand::SUPPORT_ID, true));
  EXPECT_TRUE(dropped(APICommand::GET_NEWS, true));

  GlobalSceneDataManager::Instance().bCloseVersion = true;
  EXPECT_TRUE(dropped(APICommand::SUPPORT_ID, false));
  EXPECT_TRUE(dropped(APICommand::SUPPORT_ID, true));
  // The flag sits in a singleton and would go on blocking sends, so it is put back.
  GlobalSceneDataManager::Instance().bCloseVersion = false;
  Play("wait 1");
}

// The older helper posts with the ticket too, and resends a lost post three times by itself.
TEST_F(Sender, TheRequestHelperHasTheTicketAndItsOwnResends) {
  const auto redeem = HttpRequest<rows::Granted>::Create();
  redeem->failerCallback = [this](int result) { results_.push_back(result); };
  redeem->WebRequest(APICommand::PROMOTION_CODE, APIPromotionCodeReq{});
  Play("wait 1");
  EXPECT_THAT(results_, ElementsAre(ResponseCode::NOT_REGIST_PLAYER));

  Play("network off");
  redeem->WebRequest(APICommand::PROMOTION_CODE, APIPromotionCodeReq{});
  Play("until dialog NetworkErrorDlg 300");
  // After its resends the helper opens the dialog and sets result, but does not call
  // failerCallback, so the list keeps its single entry.
  EXPECT_EQ(results_.size(), 1u);
  EXPECT_EQ(redeem->result, ResponseCode::NOT_CONNECTION);
}

// The helper keeps the code and rows of its last answer and hands on the first row, also when
// its owner has let it go; a success without rows is a failure to report.
TEST_F(Sender, TheRequestHelperKeepsTheRowsOfItsLastAnswer) {
  host_->LocalServer().Functions().oldRoadCommands.insert_or_assign(APICommand::PROMOTION_CODE,
                                                                    GrantPerLetter);
  auto redeem = HttpRequest<rows::Granted>::Create();
  std::vector<int> firsts;
  redeem->successCallback = [&firsts](const rows::Granted& row) {
    firsts.push_back(row.reward.at(0).reward_count);
  };
  APIPromotionCodeReq request;
  request.code = "ab";
  // WebRequest returns at once with the rows held so far, none at first, and result stays
  // kNoResult until the answer is in.
  EXPECT_THAT(redeem->WebRequest(APICommand::PROMOTION_CODE, request), IsEmpty());
  EXPECT_EQ(redeem->result, AKResponse::kNoResult);
  Play("wait 1");
  EXPECT_EQ(redeem->result, 0);
  ASSERT_EQ(redeem->field.size(), 2u);
  EXPECT_EQ(redeem->field[1].reward.at(0).reward_count, 2);

  request.code = "";
  // The two rows are those of the previous answer, "ab", not of the request being sent.
  EXPECT_EQ(redeem->WebRequest(APICommand::PROMOTION_CODE, request).size(), 2u);
  // Watches the helper without owning it: the pending request keeps it alive after the reset, and
  // it must be gone once the answer is handled.
  const std::weak_ptr<HttpRequest<rows::Granted>> kept = redeem;
  redeem.reset();
  Play("wait 1\nexpect dialog NetworkErrorDlg");
  // The success without rows does not reach successCallback, so the list still holds just the
  // first row of "ab".
  EXPECT_THAT(firsts, ElementsAre(1));
  EXPECT_TRUE(kept.expired());

  redeem = HttpRequest<rows::Granted>::Create();
  redeem->successCallback = [&firsts](const rows::Granted& row) {
    firsts.push_back(row.reward.at(0).reward_count);
  };
  request.code = "c";
  redeem->WebRequest(APICommand::PROMOTION_CODE, request);
  redeem.reset();
  Play("wait 1");
  EXPECT_THAT(firsts, ElementsAre(1, 1));
}

TEST_F(Sender, AFailureWhileTheDialogIsOpenWaitsForItsRetry) {
  Play("network off");
  Buy(7);
  Play("until tappable Retry");
  std::vector<int> hearts;
  const auto heart = [&hearts](const Answer& answer) {
    hearts.push_back(NetworkProcesser::RecvProcess<APIPlayerHeartRes>(answer).result);
  };
  NetworkProcesser::SendProcess(APICommand::PLAYER_HEART, APIPlayerHeartReq{}, heart, Heart, true);
  Play("wait 2");
  // With the dialog open there are no silent resends: the heart fails once and waits.
  EXPECT_THAT(hearts, ElementsAre(12));

  // A single Retry sends both waiting requests again, the purchase and the heart.
  Play("network on\ntap Retry\nwait 1\nexpect not dialog NetworkErrorDlg");
  EXPECT_THAT(hearts, ElementsAre(12, 0));
  EXPECT_THAT(till_.sold, ElementsAre(7));
  EXPECT_EQ(NetworkProcesser::GetSendInfoCount(), 0);
}
