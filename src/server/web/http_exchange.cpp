// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/web/http_exchange.h"

#include "platform/wire/backend_calls.h"
#include "server/api/client_address.h"
#include "server/server.h"

namespace server {
namespace {

namespace http = boost::beast::http;
using http::field;

// Translates between the HTTP library's messages and the server's own. Answer leads the way: Ask
// builds a wire::Request and passes it to the server, and ResponseOf shapes what comes back.
// BareResponse goes through ResponseOf too, so refusals carry the same kind of headers as answers.
// NeedsWorker is asked first, while the request is still whole, since Answer consumes it.
constexpr unsigned kHttp11 = 11;
// With the present limits this reads "timeout=5, max=5". It is built once, from the same constants
// that the connection keeps to.
const std::string kKeepAliveTerms =
    fmt::format("timeout={}, max={}", kKeepAliveTime.count(), kKeepAliveRequests);

// Moves the body out of the request, so it can be called once per request; the method and headers
// stay readable. The ticket entry is there even without such a header, with an empty value.
wire::Request RequestOf(wire::Method method, HttpRequest& request, const std::string& peer) {
  const std::string ticketHeader(backend::kTicketHeader);
  wire::Request asked = {.method = method,
                         .target = std::string(request.target()),
                         .headers = {{ticketHeader, std::string(request[ticketHeader])}},
                         .body = std::move(request.body()),
                         .peer = peer};
  const auto forwarded = request.find(kForwardedForHeader);
  // Added only when the client sent it, so the server can tell a missing header from an empty one.
  if (forwarded != request.end()) asked.headers[kForwardedForHeader] = forwarded->value();
  return asked;
}

// The headers go in the order that the clients have always seen.
HttpResponse ResponseOf(wire::Response answer, bool isHead, bool keepAlive) {
  HttpResponse response(http::status::ok, kHttp11);
  // The status is a plain number here, so it is set through the overload for integers, which also
  // takes codes that the enum doesn't name.
  response.result(answer.status);
  if (isHead) response.set(field::accept_ranges, "bytes");
  if (!keepAlive) response.set(field::connection, "close");
  // Must come before the body is moved out below. A HEAD for a 1000-byte file still announces
  // 1000, though no body follows.
  response.set(field::content_length, std::to_string(answer.body.size()));
  if (!answer.contentType.empty()) response.set(field::content_type, answer.contentType);
  if (keepAlive) response.set(field::keep_alive, kKeepAliveTerms);
  if (!isHead) response.body() = std::move(answer.body);
  return response;
}

std::optional<wire::Response> Ask(Server& server, HttpRequest& request, const std::string& peer) {
  switch (request.method()) {
    case http::verb::get:
    case http::verb::head:
      return server.Handle(RequestOf(wire::Method::kGet, request, peer));
    case http::verb::post:
      // A missing content type reads as empty, so a POST without one goes on to the server.
      if (request[field::content_type].starts_with("multipart/form-data")) {
        return wire::Response{wire::kBadRequest, "text/plain", "unreadable body"};
      }
      return server.Handle(RequestOf(wire::Method::kPost, request, peer));
    default:
      return std::nullopt;
  }
}

}  // namespace

HttpResponse Answer(Server& server, HttpRequest request, const std::string& peer, bool keepAlive) {
  const bool isHead = request.method() == http::verb::head;
  // The library knows no such verb: a made-up method gets 400, while a known one without a case in
  // Ask, such as DELETE, gets 404.
  if (request.method() == http::verb::unknown) {
    return BareResponse(http::status::bad_request, keepAlive);
  }
  std::optional<wire::Response> answer = Ask(server, request, peer);
  if (!answer) return BareResponse(http::status::not_found, keepAlive);
  return ResponseOf(std::move(*answer), isHead, keepAlive);
}

bool NeedsWorker(const HttpRequest& request) {
  // The method doesn't matter for the health path, so a HEAD of it goes to a worker as well.
  return request.method() == http::verb::post || request.target() == wire::kHealthPath;
}

HttpResponse BareResponse(http::status status, bool keepAlive) {
  // The empty content type leaves that header out, and the length is sent as 0.
  return ResponseOf({static_cast<int>(status), "", ""}, false, keepAlive);
}

}  // namespace server
