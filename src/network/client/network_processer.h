// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The one way from a screen to the server.
//
// A request stays pending until it has succeeded, has been answered with a code that its caller
// handles, or has been given up. Meanwhile the sender resends it after a lost connection and asks
// the player through "NetworkErrorDlg". There are two ways to use it.
//
// Request hands over the final answer only, which suits most screens and every chain:
//
//   const auto answer = co_await NetworkProcesser::Request<APIPlayerHeartRes>(
//       APICommand::PLAYER_HEART, APIPlayerHeartReq{}, PlayerFunction::player_heart);
//   if (!answer) co_return;  // given up; the player has been told
//
// A task ends with its component, so where the profile must be updated even after the screen has
// gone, use Request(...).Then(Callback(&Panel::OnAnswer)).
//
// SendProcess calls its handler for every answer, also for each 12 or 10 that a resend may still
// mend. The handler starts with RecvProcess:
//
//   void Panel::OnHeart(const Answer& answer) {
//     const auto response = NetworkProcesser::RecvProcess<APIPlayerHeartRes>(answer);
//     if (response.IsError()) return;

#include "network/client/backend_service.h"
#include "network/client/reply.h"
#include "network/records/api_command.h"
#include "network/shared/response_code.h"
#include "platform/backend/call.h"

struct SendInfo;

// What a handler receives and passes on to RecvProcess.
struct Answer {
  Reply reply;
  std::shared_ptr<SendInfo> request;
};

using AnswerHandler = std::function<void(const Answer&)>;

// One pending request.
struct SendInfo {
  std::string key;
  std::string apiCommand_;
  json::Value param_;          // old road
  BoundRule backendCallback_;  // backend road
  AnswerHandler responsCallback_;
  bool bShowLoading_ = true;
  // Runs when the request is dropped unsent or will never be resent.
  std::function<void()> onGiveUp;
  bool inFlight = false;
  bool awaitsResend = false;
};

struct RequestOptions {
  bool showLoading = true;
  std::vector<int> handledCodes;  // failures that the caller deals with itself
  bool retry = true;
  bool retryFailGoTop = true;
};

class NetworkProcesser {
 public:
  static constexpr int RETRY_COUNT_FOR_CONNECTION_ERROR = 3;

  template <class RuleRequest>
  using Rule = RuleTask (*)(RuleRequest, BackendService&);

  // The backend road. The handler may be empty.
  template <class Req, class RuleRequest>
  static void SendProcess(std::string_view apiCommand, Req param, AnswerHandler handler,
                          Rule<RuleRequest> rule, bool bShowLoading,
                          std::function<void()> onGiveUp = {}) {
    Identify(param);
    Send({RequestStem(typeid(Req)),
          std::string(apiCommand),
          {},
          [param, rule](BackendService& service) { return rule(param, service); },
          std::move(handler),
          bShowLoading,
          std::move(onGiveUp)});
  }

  // The old road.
  template <class Req>
  static void SendProcess(std::string_view apiCommand, Req param, AnswerHandler handler,
                          bool bShowLoading, std::function<void()> onGiveUp = {}) {
    Identify(param);
    Send({RequestStem(typeid(Req)),
          std::string(apiCommand),
          json::ToValue(param),
          {},
          std::move(handler),
          bShowLoading,
          std::move(onGiveUp)});
  }

  // Reads the answer and deals with what concerns the whole game. A failure that is not listed and
  // has no handling of its own comes back as an empty record with result 10.
  template <class T>
  static T RecvProcess(const Answer& answer, const std::vector<int>& exceptionCode = {},
                       bool bRetry = true, bool bRetryFailGoTop = true) {
    T record = answer.reply.Read<T>();
    if (Vet(*answer.request, record, {true, exceptionCode, bRetry, bRetryFailGoTop})) return record;
    T failure;
    failure.result = ResponseCode::CLIENT_FAIL;
    return failure;
  }

  // Completes once: with a record whose result is 0 or a handled code, or else with a failure whose
  // code is 10 (given up or dropped), 1101, 1103 or 1104.
  template <class T, class Req, class RuleRequest>
  static backend::Call<T> Request(std::string_view apiCommand, Req param, Rule<RuleRequest> rule,
                                  RequestOptions options = {}) {
    const backend::Call<T> call;
    SendProcess(apiCommand, std::move(param), Completing(call, options), rule, options.showLoading,
                Failing(call));
    return call;
  }
  template <class T, class Req>
  static backend::Call<T> Request(std::string_view apiCommand, Req param,
                                  RequestOptions options = {}) {
    const backend::Call<T> call;
    SendProcess(apiCommand, std::move(param), Completing(call, options), options.showLoading,
                Failing(call));
    return call;
  }

  static int GetSendInfoCount();
  // Gives up every failed request.
  static void ClearRetryList();
  // Resend the failed requests of the old and of the backend road.
  static void RetryFunction();
  static void BackendRetryFunction();
  static void MoveTopMsgboxCallback(const std::string& buttonId);
  static void MaintenaceMsgboxCallback(const std::string& buttonId);
  // Fills in the device's identifier and the session ticket, which the server checks.
  static void Identify(APIRequest& request);

 private:
  static void Send(SendInfo request);
  // False when the caller is to see result 10 instead.
  static bool Vet(SendInfo& request, const AKResponse& record, const RequestOptions& options);
  static bool IsSettled(int result, const RequestOptions& options);
  static bool EndsSession(int result);

  template <class T>
  static AnswerHandler Completing(backend::Call<T> call, RequestOptions options) {
    return [call, options](const Answer& answer) {
      T record =
          RecvProcess<T>(answer, options.handledCodes, options.retry, options.retryFailGoTop);
      if (IsSettled(record.result, options)) return call.Complete(std::move(record));
      if (EndsSession(record.result)) call.Complete(backend::Error{record.result});
    };
  }
  template <class T>
  static std::function<void()> Failing(backend::Call<T> call) {
    return [call] { call.Complete(backend::Error{ResponseCode::CLIENT_FAIL}); };
  }
};
