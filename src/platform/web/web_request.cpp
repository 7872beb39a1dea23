// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web/web_request.h"

#include <fmt/format.h>

#include "platform/web/network.h"

// Turns a request into a state shared by its copies and by the receiver given to Network. The
// constructor sends it, Receive later sorts the answer into a result, and Abort can settle it
// sooner. As the receiver holds the state too, it outlives handles dropped before the answer
// comes.
struct WebRequest::State {
  void Finish(Result outcome, std::string reason) {
    result = outcome;
    error = std::move(reason);
    // Progress and Abort touch the transfer only while the result is kInProgress, so it can go
    // here.
    transfer.reset();
  }

  void Receive(const Transfer& finished) {
    if (!finished.error.empty()) return Finish(Result::kConnectionError, finished.error);
    // Kept for other statuses too: a 404 leaves both its body and "HTTP status 404".
    body = finished.response.body;
    if (finished.response.status == wire::kOk) return Finish(Result::kSuccess, "");
    Finish(Result::kProtocolError, fmt::format("HTTP status {}", finished.response.status));
  }

  std::string url;
  std::shared_ptr<Transfer> transfer;  // while in progress
  Result result = Result::kInProgress;
  std::string error;
  std::string body;
};

WebRequest::WebRequest(std::string url, wire::Request request) : state_(std::make_shared<State>()) {
  // An address on another server gives an empty target, which Network then fails.
  request.target = wire::OwnTarget(url).value_or("");
  state_->url = std::move(url);
  const auto receive = [state = state_](const Transfer& transfer) { state->Receive(transfer); };
  state_->transfer = Network::Get().Send(std::move(request), receive);
}

WebRequest WebRequest::Get(std::string url) {
  return WebRequest(std::move(url), {.method = wire::Method::kGet});
}

WebRequest WebRequest::Post(std::string url, const wire::Form& form) {
  return PostBytes(std::move(url), wire::EncodeForm(form),
                   {{"content-type", "application/x-www-form-urlencoded"}});
}

WebRequest WebRequest::PostBytes(std::string url, std::string bytes, wire::Headers headers) {
  // Adds the type only when the caller gave none, so the form type from Post stays.
  headers.try_emplace("content-type", "application/octet-stream");
  return WebRequest(
      std::move(url),
      {.method = wire::Method::kPost, .headers = std::move(headers), .body = std::move(bytes)});
}

WebRequest::Result WebRequest::Outcome() const {
  return state_->result;
}

float WebRequest::Progress() const {
  return IsDone() ? 1 : state_->transfer->progress.load();
}

const std::string& WebRequest::Url() const {
  return state_->url;
}

const std::string& WebRequest::Error() const {
  return state_->error;
}

const std::string& WebRequest::Body() const {
  return state_->body;
}

void WebRequest::Abort() const {
  if (IsDone()) return;
  // Must precede Finish, which lets go of the transfer. The flag also keeps Deliver from calling
  // Receive later.
  state_->transfer->abandoned = true;
  state_->Finish(Result::kConnectionError, "aborted");
}
