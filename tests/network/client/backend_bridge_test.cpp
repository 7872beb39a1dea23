// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/core/scene_manager.h"
#include "framework/dialogs/dialog_manager.h"
#include "framework/services/backend_auth_service.h"
#include "network/client/ak_request.h"
#include "network/client/backend_connection.h"
#include "network/records/gift_records.h"
#include "network/records/player_records.h"
#include "network/shared/template_text.h"
#include "support/player_test.h"

namespace {

using enum Define::SceneIndex;
using testing::ElementsAre;

// How often the fixture rules have run.
struct Runs {
  int count = 0;
};

RuleTask Heart(APIPlayerHeartReq, BackendService& service) {
  ++PerRun<Runs>().count;
  const auto record = co_await backend::ReadUserData({"heart"});
  if (!record) co_return service.Fail(TemplateText::SOURCE_ERROR);
  co_return service.Succeed();
}

RuleTask AnswerAtOnce(BackendService&) {
  co_return BackendService::Succeed();
}

RuleTask AnswerLater(BackendService&) {
  co_await WaitRealSeconds(1);
  co_return BackendService::Succeed();
}

}  // namespace

// The bridge with the real server: the checks around a rule.
class Bridge : public PlayerTest {
 protected:
  // What the bridge delivers, without the sender's handling: the code and the function's name.
  std::pair<int, std::string> Deliver(std::string command) {
    std::optional<std::pair<int, std::string>> delivered;
    BackendConnection& connection = BackendRequest::Create(std::move(command), AnswerAtOnce);
    connection.OnResponse.push_back([&](const std::optional<BackendResult>& result) {
      delivered.emplace(result->FunctionResult.result, result->FunctionName);
    });
    connection.Send(false);
    EXPECT_TRUE(RunUntil([&] { return delivered.has_value(); }));
    return delivered.value();
  }

  // An account whose device has been unlinked can only read its account information.
  void LoseTheAccount() {
    ASSERT_TRUE(Await(backend::UnlinkDevice(BackendAuthService::Instance().DeviceId())));
  }

  Runs& runs_ = PerRun<Runs>();
};

TEST_F(Bridge, AnAccountThatLeftTheDeviceReturnsToTheTitleFromTheLobby) {
  SceneManager::Instance().LoadScene(LOBBY_SCENE, false);
  Play("until scene Lobby\nwait 3");
  DialogManager::Instance().CloseAll(false);
  LoseTheAccount();
  const auto heart = NetworkProcesser::Request<APIPlayerHeartRes>(
      APICommand::PLAYER_HEART, APIPlayerHeartReq{}, Heart, {.showLoading = false});
  Play("until tappable DefaultOk/Ok\nexpect text \"タイトル画面に戻るゾ\"");
  // The device check's 1101 is a failure too, so the server time is asked, which this server
  // refuses to a device without its account.
  EXPECT_EQ(heart.Outcome().Failure().code, ResponseCode::NOT_FOUND_TOKEN);
  EXPECT_EQ(runs_.count, 0) << "the rule must not run";
  Play("tap DefaultOk/Ok\nuntil scene Title");
  EXPECT_FALSE(backend::IsSignedIn());
}

// Before the lobby there is no device check, so the rule runs and fails, and the server time
// tells why.
TEST_F(Bridge, ARefusedSessionIsToldApartFromAFailedRule) {
  LoseTheAccount();
  const auto heart = NetworkProcesser::Request<APIPlayerHeartRes>(
      APICommand::PLAYER_HEART, APIPlayerHeartReq{}, Heart, {.showLoading = false});
  Play("until tappable DefaultOk/Ok\nexpect text \"タイトル画面に戻るゾ\"");
  EXPECT_EQ(heart.Outcome().Failure().code, ResponseCode::NOT_FOUND_TOKEN);
  EXPECT_EQ(runs_.count, 1);
  Play("tap DefaultOk/Ok\nuntil scene Title");
}

TEST_F(Bridge, MaintenanceIsAskedAtMostEveryNinetySecondsAndNeverForHelp) {
  host_->SetMaintenance(true);
  RunSeconds(91);
  EXPECT_EQ(Deliver("player_heart//"), std::pair(1104, std::string("player_heart")));
  EXPECT_EQ(Deliver("player_heart/").first, 0);
  RunSeconds(91);
  EXPECT_EQ(Deliver(APICommand::GET_NEWS).first, 0);
  EXPECT_EQ(Deliver(APICommand::REQUEST_FAQ).first, 0);
  EXPECT_EQ(Deliver("player_heart/").first, 1104);
}

TEST_F(Bridge, RequestsShareOneLoadingViewUntilTheLastHasEnded) {
  ConnectionRoad& road = BackendRequest::Road();
  BackendRequest::Create("player_heart/", AnswerAtOnce).Send(true);
  BackendRequest::Create("gift_all/", AnswerLater).Send(true);
  RunSeconds(0.5);
  EXPECT_TRUE(road.IsViewVisible());
  EXPECT_EQ(road.Object().ChildCount(), 1);
  RunSeconds(1);
  EXPECT_FALSE(road.IsViewVisible());
  EXPECT_FALSE(road.IsConnecting());
}

TEST_F(Bridge, EachRoadHasALoadingViewOfItsOwn) {
  ConnectionRoad& oldRoad = AKRequest::Road();
  ConnectionRoad& backendRoad = BackendRequest::Road();
  AKRequest::Create(APICommand::PROMOTION_CODE, wire::Form{}).Send(true);
  AKRequest::Create(APICommand::GIFT_DELETE_MAIL, wire::Form{}).Send(true);
  BackendRequest::Create("gift_all/", AnswerLater).Send(true);
  RunFrames();
  EXPECT_NE(&oldRoad.Object(), &backendRoad.Object());
  EXPECT_EQ(oldRoad.Object().ChildCount(), 1);
  EXPECT_EQ(backendRoad.Object().ChildCount(), 1);
  RunSeconds(2);
  EXPECT_FALSE(oldRoad.IsViewVisible() || backendRoad.IsViewVisible());
}

// The road's object goes with the last connection, and a handler may just have made a new one.
TEST_F(Bridge, AHandlerMaySendTheNextRequest) {
  bool answered = false;
  BackendConnection& first = BackendRequest::Create("player_heart/", AnswerAtOnce);
  first.OnResponse.push_back([&answered](const std::optional<BackendResult>&) {
    BackendConnection& next = BackendRequest::Create("gift_all/", AnswerAtOnce);
    next.OnResponse.push_back([&answered](const auto& result) { answered = result.has_value(); });
    next.Send(true);
  });
  first.Send(true);
  EXPECT_TRUE(RunUntil([&answered] { return answered; }));
  RunFrames();
  EXPECT_FALSE(BackendRequest::Road().IsViewVisible());
}

TEST_F(Bridge, TheOldRoadReturnsToTheTitleWhenTheServerKnowsNoTicket) {
  backend::ForgetCredentials();
  const auto removal =
      NetworkProcesser::Request<APIGiftDeleteMailRes>("gift_delete_mail/", APIGiftDeleteMailReq{});
  Play("until tappable DefaultOk/Ok\nexpect text \"タイトル画面に戻るゾ\"");
  EXPECT_EQ(removal.Outcome().Failure().code, ResponseCode::NOT_FOUND_TOKEN);
  EXPECT_EQ(NetworkProcesser::GetSendInfoCount(), 0);
  Play("tap DefaultOk/Ok\nuntil scene Title");
}
