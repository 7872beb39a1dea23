// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/web/http_connection.h"

#include <boost/asio/dispatch.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>

namespace server {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;

// A request's head and body together must arrive within this time of its first byte: enough for
// the largest request over a slow line, and a client that trickles its bytes lets go of its
// connection soon after.
constexpr std::chrono::seconds kRequestTime{10};
// Archives of several megabytes go to phones on slow lines.
constexpr std::chrono::seconds kAnswerTime{60};
constexpr std::size_t kMaxHeadBytes = 16 << 10;
constexpr std::size_t kReadSize = 4096;
constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";

using ErrorCode = boost::beast::error_code;

// Errors of the request itself, rather than of the connection or of a client that has gone.
bool IsMalformed(boost::beast::error_code error) {
  return error.category() == make_error_code(http::error::bad_method).category() &&
         error != http::error::end_of_stream && error != http::error::partial_message;
}

// An IPv4 client of a socket that takes both kinds is named as IPv4 clients are.
std::string AddressOf(const asio::ip::tcp::socket& socket) {
  ErrorCode failed;
  const asio::ip::address address = socket.remote_endpoint(failed).address();
  if (failed) return "";
  if (address.is_v6() && address.to_v6().is_v4_mapped()) {
    return asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6()).to_string();
  }
  return address.to_string();
}

}  // namespace

HttpConnection::HttpConnection(asio::ip::tcp::socket socket, Server& server, CallWorkers& workers)
    : stream_(std::move(socket)),
      server_(server),
      peer_(AddressOf(stream_.socket())),
      workers_(workers) {}

void HttpConnection::Start() {
  asio::dispatch(stream_.get_executor(), [self = shared_from_this()] { self->AwaitRequest(); });
}

// A request's time starts with its first byte; until then the connection only idles.
void HttpConnection::AwaitRequest() {
  if (buffer_.size() > 0) return ReadHead();
  stream_.expires_after(kKeepAliveTime);
  stream_.async_read_some(buffer_.prepare(kReadSize),
                          [self = shared_from_this()](ErrorCode error, std::size_t size) {
                            if (error) return;
                            self->buffer_.commit(size);
                            self->ReadHead();
                          });
}

void HttpConnection::ReadHead() {
  stream_.expires_after(kRequestTime);
  parser_.emplace();
  parser_->header_limit(kMaxHeadBytes);
  parser_->body_limit(boost::none);
  http::async_read_header(
      stream_, buffer_, *parser_,
      [self = shared_from_this()](ErrorCode error, std::size_t) { self->OnHead(error); });
}

// A client that waits to hear whether to send its body is told to go on.
void HttpConnection::OnHead(ErrorCode error) {
  if (error) return Refuse(error);
  if (!boost::beast::iequals(parser_->get()[http::field::expect], "100-continue")) {
    return ReadBody();
  }
  asio::async_write(stream_, asio::buffer(kContinue),
                    [self = shared_from_this()](ErrorCode error, std::size_t) {
                      if (!error) self->ReadBody();
                    });
}

void HttpConnection::ReadBody() {
  http::async_read(
      stream_, buffer_, *parser_,
      [self = shared_from_this()](ErrorCode error, std::size_t) { self->OnRequest(error); });
}

void HttpConnection::OnRequest(ErrorCode error) {
  if (error) return Refuse(error);
  const bool keepAlive = parser_->get().keep_alive() && ++served_ < kKeepAliveRequests;
  HttpRequest request = parser_->release();
  if (!NeedsWorker(request))
    return Send(Answer(server_, std::move(request), peer_, keepAlive), keepAlive);
  if (!workers_.Take()) {
    return Send(BareResponse(http::status::service_unavailable, false), false);
  }
  HandToWorkers(std::move(request), keepAlive);
}

// The answer is written back on the connection's own strand, as every other step of it is.
void HttpConnection::HandToWorkers(HttpRequest request, bool keepAlive) {
  workers_.Run([self = shared_from_this(), request = std::move(request), keepAlive]() mutable {
    HttpResponse response = Answer(self->server_, std::move(request), self->peer_, keepAlive);
    asio::post(self->stream_.get_executor(),
               [self, response = std::move(response), keepAlive]() mutable {
                 self->Send(std::move(response), keepAlive, true);
               });
  });
}

// A client that has gone or was too slow hears nothing.
void HttpConnection::Refuse(ErrorCode error) {
  if (error == http::error::header_limit) {
    return Send(BareResponse(http::status::request_header_fields_too_large, false), false);
  }
  if (IsMalformed(error)) Send(BareResponse(http::status::bad_request, false), false);
}

// A call counts as in flight until its answer has gone, or could not go.
void HttpConnection::Send(HttpResponse response, bool keepAlive, bool isCall) {
  response_ = std::move(response);
  stream_.expires_after(kAnswerTime);
  http::async_write(stream_, response_,
                    [self = shared_from_this(), keepAlive, isCall](ErrorCode error, std::size_t) {
                      if (isCall) self->workers_.Done();
                      if (error) return;
                      self->response_ = {};
                      if (keepAlive) return self->AwaitRequest();
                      self->Close();
                    });
}

// The client may still be sending a request that was refused before it was read whole. Its bytes
// are read and dropped until it closes its end, so that it gets to read the answer first.
void HttpConnection::Close() {
  ErrorCode ignored;
  stream_.socket().shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
  stream_.expires_after(kKeepAliveTime);
  buffer_.clear();
  Drain();
}

void HttpConnection::Drain() {
  stream_.async_read_some(buffer_.prepare(kReadSize),
                          [self = shared_from_this()](ErrorCode error, std::size_t) {
                            if (!error) self->Drain();
                          });
}

}  // namespace server
