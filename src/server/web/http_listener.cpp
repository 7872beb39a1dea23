#include "server/web/http_listener.h"

#include <fmt/format.h>
#include <httplib.h>

#include "platform/wire/backend_calls.h"
#include "server/server.h"

namespace server {
namespace {

constexpr int kThreads = 32;

wire::Request RequestOf(wire::Method method, const httplib::Request& request) {
  const std::string ticketHeader(backend::kTicketHeader);
  return {.method = method,
          .target = request.target,
          .headers = {{ticketHeader, request.get_header_value(ticketHeader)}}};
}

void Respond(httplib::Response& response, wire::Response answer) {
  response.status = answer.status;
  response.set_header("Content-Type", answer.contentType);
  response.body = std::move(answer.body);
}

// Of an oversized body only enough is kept for the server to see that it is too large. The rest is
// read and dropped, so that the sender gets to hear the refusal.
bool ReadBody(const httplib::ContentReader& reader, std::string& body) {
  return reader([&body](const char* data, std::size_t size) {
    if (body.size() <= wire::kMaxRequestBytes) body.append(data, size);
    return true;
  });
}

void AddRoutes(httplib::Server& http, Server& server) {
  http.Get(".*", [&server](const httplib::Request& request, httplib::Response& response) {
    Respond(response, server.Handle(RequestOf(wire::Method::kGet, request)));
  });
  http.Post(".*", [&server](const httplib::Request& request, httplib::Response& response,
                            const httplib::ContentReader& reader) {
    wire::Request post = RequestOf(wire::Method::kPost, request);
    const bool complete = !request.is_multipart_form_data() && ReadBody(reader, post.body);
    if (!complete) return Respond(response, {wire::kBadRequest, "text/plain", "unreadable body"});
    Respond(response, server.Handle(post));
  });
}

// The library's default would let a second server share the port unnoticed.
void AllowQuickRestart(int socket) {
  const int on = 1;
  setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

}  // namespace

HttpListener::HttpListener(Server& server, const std::string& host, int port)
    : http_(std::make_unique<httplib::Server>()), port_(port) {
  http_->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
  http_->set_socket_options(AllowQuickRestart);
  http_->set_tcp_nodelay(true);
  AddRoutes(*http_, server);

  if (port == 0) port_ = http_->bind_to_any_port(host);
  const bool bound = port == 0 ? port_ > 0 : http_->bind_to_port(host, port);
  if (!bound) throw std::runtime_error(fmt::format("cannot listen on {}:{}", host, port));
}

HttpListener::~HttpListener() = default;

void HttpListener::Run() {
  if (!http_->listen_after_bind()) throw std::runtime_error("the listening socket failed");
}

}  // namespace server
