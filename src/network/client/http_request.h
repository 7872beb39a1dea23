// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "network/client/reply.h"
#include "network/client/routine_handler.h"
#include "network/shared/response_code.h"
#include "platform/wire/http.h"

// What does not depend on the row type of an HttpRequest.
class HttpRequestBase {
 public:
  static constexpr float DEFAULT_TIMEOUT = 60;
  static constexpr int RETRY_COUNT_FOR_CONNECTION_ERROR = 3;

  // Without it, a refusal opens the network-error dialog.
  std::function<void(int result)> failerCallback;

 protected:
  // None when the transfer failed, which the player has then been told.
  static TaskOf<std::optional<Reply>> Post(std::string apiCommand, json::Value record);
  static void Identify(APIRequest& request);
  void HandleRefusal(int code) const;
  // A success without the row that it stands for.
  static void ReportNoRows();
};

// A post to the game's own server with retries and dialogs of its own, apart from the sender's.
// It keeps the code and rows of its last answer. Its task shares it, so it is made by Create.
template <class T>
class HttpRequest : public HttpRequestBase, public std::enable_shared_from_this<HttpRequest<T>> {
 public:
  static std::shared_ptr<HttpRequest> Create() {
    return std::shared_ptr<HttpRequest>(new HttpRequest());
  }

  // Gives at once the rows of the last answer. This answer's first row goes to successCallback.
  template <class Req>
  std::vector<T> WebRequest(std::string command, Req record) {
    Identify(record);
    RoutineHandler::StartStaticRoutine(
        Run(this->shared_from_this(), std::move(command), json::ToValue(record)));
    return field;
  }

  int result = AKResponse::kNoResult;
  std::vector<T> field;
  std::function<void(const T&)> successCallback;

 private:
  HttpRequest() = default;

  static Task Run(std::shared_ptr<HttpRequest> self, std::string command, json::Value record) {
    const std::optional<Reply> reply = co_await Post(std::move(command), std::move(record));
    auto answer = reply ? reply->Read<RowsResponse<T>>() : RowsResponse<T>();
    self->result = reply ? answer.result : ResponseCode::NOT_CONNECTION;
    self->field = std::move(answer.field);
    if (!reply) co_return;
    if (answer.IsError()) co_return self->HandleRefusal(answer.result);
    if (self->field.empty()) co_return ReportNoRows();
    if (self->successCallback) self->successCallback(self->field.front());
  }
};
