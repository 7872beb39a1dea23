#include "server/web/http_exchange.h"

#include "platform/wire/backend_calls.h"
#include "server/server.h"

namespace server {
namespace {

namespace http = boost::beast::http;
using http::field;

constexpr unsigned kHttp11 = 11;
const std::string kKeepAliveTerms =
    fmt::format("timeout={}, max={}", kKeepAliveTime.count(), kKeepAliveRequests);

wire::Request RequestOf(wire::Method method, HttpRequest& request) {
  const std::string ticketHeader(backend::kTicketHeader);
  return {.method = method,
          .target = std::string(request.target()),
          .headers = {{ticketHeader, std::string(request[ticketHeader])}},
          .body = std::move(request.body())};
}

// The headers go in the order that the clients have always seen.
HttpResponse ResponseOf(wire::Response answer, bool isHead, bool keepAlive) {
  HttpResponse response(http::status::ok, kHttp11);
  response.result(answer.status);
  if (isHead) response.set(field::accept_ranges, "bytes");
  if (!keepAlive) response.set(field::connection, "close");
  response.set(field::content_length, std::to_string(answer.body.size()));
  if (!answer.contentType.empty()) response.set(field::content_type, answer.contentType);
  if (keepAlive) response.set(field::keep_alive, kKeepAliveTerms);
  if (!isHead) response.body() = std::move(answer.body);
  return response;
}

std::optional<wire::Response> Ask(Server& server, HttpRequest& request) {
  switch (request.method()) {
    case http::verb::get:
    case http::verb::head:
      return server.Handle(RequestOf(wire::Method::kGet, request));
    case http::verb::post:
      if (request[field::content_type].starts_with("multipart/form-data")) {
        return wire::Response{wire::kBadRequest, "text/plain", "unreadable body"};
      }
      return server.Handle(RequestOf(wire::Method::kPost, request));
    default:
      return std::nullopt;
  }
}

}  // namespace

HttpResponse Answer(Server& server, HttpRequest request, bool keepAlive) {
  const bool isHead = request.method() == http::verb::head;
  if (request.method() == http::verb::unknown) {
    return BareResponse(http::status::bad_request, keepAlive);
  }
  std::optional<wire::Response> answer = Ask(server, request);
  if (!answer) return BareResponse(http::status::not_found, keepAlive);
  return ResponseOf(std::move(*answer), isHead, keepAlive);
}

bool NeedsWorker(const HttpRequest& request) {
  return request.method() == http::verb::post || request.target() == wire::kHealthPath;
}

HttpResponse BareResponse(http::status status, bool keepAlive) {
  return ResponseOf({static_cast<int>(status), "", ""}, false, keepAlive);
}

}  // namespace server
