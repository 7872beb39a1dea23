// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <boost/beast/http/message.hpp>
#include <boost/beast/http/status.hpp>
#include <boost/beast/http/string_body.hpp>
#include <chrono>

#include "server/web/request_body.h"

namespace server {

class Server;

using HttpRequest = boost::beast::http::request<RequestBody>;
using HttpResponse = boost::beast::http::response<boost::beast::http::string_body>;

// How long a connection that is kept open may wait for its next request, and how many requests
// one connection carries. Every answer on a kept connection tells the client so.
inline constexpr std::chrono::seconds kKeepAliveTime{5};
inline constexpr int kKeepAliveRequests = 5;

// The server's answer to a request that has arrived whole, as the response to send. A request of a
// method that the server has no answer for gets an empty one. The peer is the address that sent it.
HttpResponse Answer(Server& server, HttpRequest request, const std::string& peer, bool keepAlive);

// Whether the request waits on the database, and so goes to the workers: a call, a command, a
// control or the health check. A download is read at once.
bool NeedsWorker(const HttpRequest& request);

// An empty response of the status, for a request that never reached the server.
HttpResponse BareResponse(boost::beast::http::status status, bool keepAlive);

}  // namespace server
