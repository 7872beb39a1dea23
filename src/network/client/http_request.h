#pragma once

#include "network/client/reply.h"
#include "network/client/routine_handler.h"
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
  void HandleRefusal(int result) const;
};

// A post to the game's own server with retries and dialogs of its own, apart from the sender's.
template <class T>
class HttpRequest : public HttpRequestBase {
 public:
  // The answer's first row goes to successCallback.
  template <class Req>
  void WebRequest(std::string command, Req record) const {
    Identify(record);
    RoutineHandler::StartStaticRoutine(Run(*this, std::move(command), json::ToValue(record)));
  }

  std::function<void(const T&)> successCallback;

 private:
  static Task Run(HttpRequest self, std::string command, json::Value record) {
    const std::optional<Reply> reply = co_await Post(std::move(command), std::move(record));
    if (!reply) co_return;
    const auto response = reply->Read<RowsResponse<T>>();
    if (response.IsError()) co_return self.HandleRefusal(response.result);
    if (self.successCallback) self.successCallback(response.field.at(0));
  }
};
