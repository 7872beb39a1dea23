// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/parser.hpp>
#include <memory>
#include <optional>

#include "server/web/call_workers.h"
#include "server/web/http_exchange.h"

namespace server {

// One client's connection. It reads one request at a time and, once it has arrived whole, hands a
// call to the workers and writes their answer when it comes; a download is answered at once.
// Nothing waits on a thread meanwhile: a client that sends nothing, or sends its request too
// slowly, loses its connection without holding up any other.
class HttpConnection : public std::enable_shared_from_this<HttpConnection> {
 public:
  HttpConnection(boost::asio::ip::tcp::socket socket, Server& server, CallWorkers& workers);

  void Start();

 private:
  using ErrorCode = boost::beast::error_code;

  void AwaitRequest();
  void ReadHead();
  void OnHead(ErrorCode error);
  void ReadBody();
  void OnRequest(ErrorCode error);
  void HandToWorkers(HttpRequest request, bool keepAlive);
  void Refuse(ErrorCode error);
  void Send(HttpResponse response, bool keepAlive, bool isCall = false);
  void Close();
  void Drain();

  boost::beast::tcp_stream stream_;
  boost::beast::flat_buffer buffer_;
  std::optional<boost::beast::http::request_parser<RequestBody>> parser_;
  HttpResponse response_;
  Server& server_;
  std::string peer_;
  CallWorkers& workers_;
  int served_ = 0;
};

}  // namespace server
