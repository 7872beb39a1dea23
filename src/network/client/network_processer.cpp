// SPDX-License-Identifier: GPL-3.0-or-later
#include "network/client/network_processer.h"

#include "network/client/ak_request.h"
#include "network/client/backend_connection.h"
#include "network/client/sender_hooks.h"
#include "network/shared/string_message.h"
#include "network/shared/template_text.h"
#include "platform/backend/backend.h"
#include "platform/device/identity.h"
#include "platform/engine/clog.h"
#include "platform/engine/engine.h"
#include "platform/engine/report.h"
#include "platform/storage/preferences.h"
#include "platform/web/network.h"

namespace {

using Request = std::shared_ptr<SendInfo>;

// Shared by both roads. Send enters a request here, Deliver and Vet decide its fate once an answer
// is in, and Forget takes it out. A request without a handler is not entered, so nothing resends
// it.
struct SenderState {
  // Two requests of one key can be in flight at once, and each is resent with its own record.
  std::vector<Request> sendInfoList_;
  // Counts silent resends across all requests, not for each one. An answer that gets past the
  // connection checks in Vet sets it back to 0.
  int retryCountForConnectionError_ = 0;
  bool bMaintenace_ = false;
};

SenderState& State() {
  return PerRun<SenderState>();
}

SenderHooks& Hooks() {
  return SenderHooks::Get();
}

bool IsOldRoad(const SendInfo& request) {
  return !request.backendCallback_;
}

// The mark alone is not enough: a request being resent keeps awaitsResend until its answer
// arrives, and must not be sent twice or given up meanwhile.
bool HasFailed(const Request& request) {
  return request->awaitsResend && !request->inFlight;
}

// Ends a request without telling its caller. Emptying onGiveUp matters because Deliver still calls
// GiveUp after a settled answer, which then finds nothing to run.
void Forget(SendInfo& request) {
  request.onGiveUp = {};
  request.awaitsResend = false;
  std::erase_if(State().sendInfoList_, [&](const Request& each) { return each.get() == &request; });
}

// Copies the callback before Forget empties it, and runs it last, when the request is no longer
// pending.
void GiveUp(SendInfo& request) {
  const std::function<void()> tell = request.onGiveUp;
  Forget(request);
  if (tell) Guarded(request.apiCommand_, tell);
}

// Walks a copy of the list, since GiveUp erases from the real one; the copy also keeps each
// request alive during its callback. No key means every failed request.
void GiveUpFailed(std::optional<std::string_view> key) {
  for (const Request& request : std::vector(State().sendInfoList_)) {
    if (HasFailed(request) && (!key || request->key == *key)) GiveUp(*request);
  }
}

// Both flags are cleared before the handler runs, because Vet may mark the request failed and
// resend it from inside the handler, and HasFailed rejects one that is still in flight.
void Deliver(const Request& request, Reply reply) {
  request->inFlight = false;
  request->awaitsResend = false;
  if (request->responsCallback_) {
    Guarded(request->apiCommand_, [&] { request->responsCallback_({std::move(reply), request}); });
  }
  // Neither resent nor waiting for a resend, the request is finished. After a settled answer this
  // is silent; after a failure without retry it tells the caller.
  if (!request->inFlight && !request->awaitsResend) GiveUp(*request);
}

void Transmit(const Request& request) {
  request->inFlight = true;
  // The captured pointer keeps alive a request that has no handler and therefore no place in the
  // list.
  const auto deliver = [request](const auto& answer) { Deliver(request, Reply::From(answer)); };
  if (IsOldRoad(*request)) {
    auto& connection =
        AKRequest::Create(request->apiCommand_, AKRequest::CreateParams(request->param_));
    connection.OnResponse.push_back(deliver);
    connection.Send(request->bShowLoading_);
  } else {
    auto& connection = BackendRequest::Create(request->apiCommand_, request->backendCallback_);
    connection.OnResponse.push_back(deliver);
    connection.Send(request->bShowLoading_);
  }
}

// The keys to resend are the pending requests marked failed, in the order they were sent, not a
// list of their own in the order their failures came back: a request then leaves it with its entry,
// and a player's calls reach the server again in the order he made them.
void ResendFailed(bool oldRoad) {
  for (const Request& request : State().sendInfoList_) {
    if (!HasFailed(request) || IsOldRoad(*request) != oldRoad) continue;
    CLog::Log("retry key " + request->key);
    Transmit(request);
  }
}

void ResendAllFailed() {
  NetworkProcesser::BackendRetryFunction();
  NetworkProcesser::RetryFunction();
}

// The reachability test is for the old road alone. During maintenance SUPPORT_ID passes on both
// roads, but GET_NEWS and REQUEST_FAQ only on the backend road. A closed version stops even these.
bool PassesGate(const SendInfo& request) {
  if (IsOldRoad(request) && !Network::Get().IsReachable()) {
    Hooks().showDialog("DefaultOk", std::string(Define::StringMessage::NOT_CONNECT_INTERNET), {});
    return false;
  }
  const std::string& command = request.apiCommand_;
  const bool isHelp = command == APICommand::GET_NEWS || command == APICommand::REQUEST_FAQ;
  const bool isExempt = command == APICommand::SUPPORT_ID || (isHelp && !IsOldRoad(request));
  return (isExempt || !State().bMaintenace_) && !Hooks().isVersionClosed();
}

// One dialog speaks for every failed request, so its retry resends them all.
void OfferRetry(const std::string& networkApi, bool bMoveTop) {
  if (Hooks().isRetryOffered()) return;
  Hooks().offerRetry(ResendAllFailed, networkApi, bMoveTop);
}

// False once the silent resends are used up.
bool ResendSilently(const SendInfo& request) {
  int& count = State().retryCountForConnectionError_;
  // With a limit of 3, counts 0, 1 and 2 return true and the next lost connection returns false.
  if (count >= NetworkProcesser::RETRY_COUNT_FOR_CONNECTION_ERROR) return false;
  CLog::Warning(fmt::format("RecvProcess :  Retry For Connection Error - Count : {}", count++));
  // While the retry dialog is open nothing goes out here; the request stays marked and leaves with
  // the player's retry.
  if (!Hooks().isRetryOffered()) ResendFailed(IsOldRoad(request));
  return true;
}

void AnnounceReturnToTitle() {
  Hooks().showDialog("DefaultOk", std::string(Define::StringMessage::MOVE_TITLE_SCENE),
                     NetworkProcesser::MoveTopMsgboxCallback);
}

void AnnounceMaintenance(const SendInfo& request, const std::string& message) {
  const bool inBattle = Hooks().currentScene() == Define::SceneIndex::BATTLE_SCENE;
  if (inBattle && !IsOldRoad(request)) Preferences::SetInt(TemplateText::BATTLE_MAINTENANCE, 1);
  Hooks().showDialog("MaintenanceDlg",
                     message.empty() ? std::nullopt : std::optional<std::string>(message),
                     NetworkProcesser::MaintenaceMsgboxCallback);
  // From now on PassesGate turns away everything but its exempt commands.
  State().bMaintenace_ = true;
}

}  // namespace

void NetworkProcesser::Identify(APIRequest& request) {
  request.terminal_id = device::UniqueIdentifier();
  request.token = backend::SessionTicket();
}

// A request stopped at the gate is given up at once, so onGiveUp can run before this returns. A
// new request replaces the failed ones of its key, while those in flight stay pending.
void NetworkProcesser::Send(SendInfo info) {
  const auto request = std::make_shared<SendInfo>(std::move(info));
  if (!PassesGate(*request)) return GiveUp(*request);

  GiveUpFailed(request->key);
  if (request->responsCallback_) State().sendInfoList_.push_back(request);
  Transmit(request);
}

bool NetworkProcesser::IsSettled(int result, const RequestOptions& options) {
  return result == ResponseCode::SUCCESS || std::ranges::count(options.handledCodes, result);
}

bool NetworkProcesser::EndsSession(int result) {
  return result == ResponseCode::EXPIRED_TOKEN || result == ResponseCode::NOT_FOUND_TOKEN ||
         result == ResponseCode::MAINTENANCE;
}

// True lets RecvProcess hand over the record as it is, even one that holds a failure; false swaps
// it for result 10.
bool NetworkProcesser::Vet(SendInfo& request, const AKResponse& record,
                           const RequestOptions& options) {
  const int result = record.result;
  if (result == ResponseCode::EXPIRED_TOKEN && !IsOldRoad(request)) {
    Forget(request);
    AnnounceReturnToTitle();
    return true;
  }
  if (result == ResponseCode::NOT_CONNECTION) {
    // Marked before ResendSilently, which resends only what HasFailed accepts.
    request.awaitsResend = true;
    if (ResendSilently(request)) return true;
    // With the silent resends used up, the backend road offers a retry whatever the options say.
    // The old road goes on to the common handling below, where they count.
    if (!IsOldRoad(request)) {
      OfferRetry("", true);
      return true;
    }
  }

  State().retryCountForConnectionError_ = 0;
  if (IsSettled(result, options)) {
    Forget(request);
  } else if (EndsSession(result)) {
    Forget(request);
    result == ResponseCode::MAINTENANCE ? AnnounceMaintenance(request, record.result_message)
                                        : AnnounceReturnToTitle();
  } else {
    // Without retry this also takes back the mark of a lost connection, and Deliver then gives the
    // request up.
    request.awaitsResend = options.retry;
    if (options.retry) OfferRetry(request.key, options.retryFailGoTop);
    return false;
  }
  return true;
}

int NetworkProcesser::GetSendInfoCount() {
  return static_cast<int>(State().sendInfoList_.size());
}

// Requests still in flight are left alone.
void NetworkProcesser::ClearRetryList() {
  GiveUpFailed(std::nullopt);
}

void NetworkProcesser::RetryFunction() {
  ResendFailed(true);
}

void NetworkProcesser::BackendRetryFunction() {
  ResendFailed(false);
}

void NetworkProcesser::MoveTopMsgboxCallback(const std::string&) {
  ClearRetryList();
  Hooks().prepareReturnToTitle();
  backend::ForgetCredentials();
  Hooks().loadTitle();
}

void NetworkProcesser::MaintenaceMsgboxCallback(const std::string&) {
  Engine::Get().Quit();
}
