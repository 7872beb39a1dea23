// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/web/http_listener.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <thread>

#include "server/web/http_connection.h"

namespace server {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;

// No thread waits on a client. Calls take turns inside the server, and downloads are files read
// at once, so a few threads keep up with any number of connections.
constexpr int kThreads = 4;
// Out of file handles, say: new connections wait in the queue until some have closed.
constexpr std::chrono::milliseconds kPauseAfterFailedAccept{100};

tcp::endpoint EndpointOf(asio::io_context& context, const std::string& host, int port) {
  tcp::resolver resolver(context);
  const auto found = resolver.resolve(host, std::to_string(port), tcp::resolver::passive);
  if (found.empty()) throw boost::system::system_error(asio::error::host_not_found);
  return found.begin()->endpoint();
}

// The address may be taken again at once after a restart, but not by a second server.
void Listen(tcp::acceptor& acceptor, const tcp::endpoint& endpoint) {
  acceptor.open(endpoint.protocol());
  acceptor.set_option(tcp::acceptor::reuse_address(true));
  acceptor.bind(endpoint);
  acceptor.listen();
}

}  // namespace

// The listening socket and the connections it has accepted, with the threads' one queue of work.
class HttpListener::Sockets {
 public:
  explicit Sockets(Server& server) : server_(server) {}

  int Listen(const std::string& host, int port) {
    server::Listen(acceptor_, EndpointOf(context_, host, port));
    return acceptor_.local_endpoint().port();
  }

  // The work never runs out, so the threads end only with the process.
  void Run() {
    Accept();
    std::vector<std::jthread> threads;
    for (int i = 0; i < kThreads; ++i) threads.emplace_back([this] { context_.run(); });
  }

 private:
  void Accept() {
    acceptor_.async_accept(asio::make_strand(context_),
                           [this](boost::system::error_code error, tcp::socket socket) {
                             if (error) return AcceptLater();
                             socket.set_option(tcp::no_delay(true), error);
                             std::make_shared<HttpConnection>(std::move(socket), server_)->Start();
                             Accept();
                           });
  }

  void AcceptLater() {
    pause_.expires_after(kPauseAfterFailedAccept);
    pause_.async_wait([this](boost::system::error_code) { Accept(); });
  }

  Server& server_;
  asio::io_context context_{kThreads};
  tcp::acceptor acceptor_{context_};
  asio::steady_timer pause_{context_};
};

HttpListener::HttpListener(Server& server, const std::string& host, int port)
    : sockets_(std::make_unique<Sockets>(server)) {
  try {
    port_ = sockets_->Listen(host, port);
  } catch (const boost::system::system_error& error) {
    const std::string reason = error.code().message();
    throw std::runtime_error(fmt::format("cannot listen on {}:{}: {}", host, port, reason));
  }
}

HttpListener::~HttpListener() = default;

void HttpListener::Run() {
  sockets_->Run();
}

}  // namespace server
