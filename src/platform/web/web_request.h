// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>

#include "platform/wire/http.h"

// An HTTP request to the game's server, sent when it is made and done on a later frame. Copies
// share the one request. An address on any other server fails.
//
//   const WebRequest request = WebRequest::Get(url);
//   co_await WaitUntil([&] { return request.IsDone(); });
class WebRequest {
 public:
  static WebRequest Get(std::string url);
  static WebRequest Post(std::string url, const wire::Form& form);
  static WebRequest PostBytes(std::string url, std::string bytes, wire::Headers headers = {});

  enum class Result { kInProgress, kSuccess, kConnectionError, kProtocolError };

  Result Outcome() const;
  // True after a failure too.
  bool IsDone() const { return Outcome() != Result::kInProgress; }
  // From 0 to 1.
  float Progress() const;
  const std::string& Url() const;
  // Empty unless the request failed or was answered with another status than 200.
  const std::string& Error() const;
  // Empty until the request is done.
  const std::string& Body() const;

  // Ends the request with a connection error. The server may already have acted on it.
  void Abort() const;

 private:
  struct State;

  WebRequest(std::string url, wire::Request request);

  std::shared_ptr<State> state_;
};
