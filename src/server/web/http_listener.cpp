// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/web/http_listener.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <thread>

#include "server/web/call_workers.h"
#include "server/web/http_connection.h"

namespace server {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;

// No thread waits on a client, and calls run on the workers, so a few threads keep up with any
// number of connections.
constexpr int kNetworkThreads = 4;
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

// The listening socket and the connections it has accepted, with the network threads' one queue
// of work and the workers.
class HttpListener::Sockets {
 public:
  Sockets(Server& server, int workers) : server_(server), workers_(workers) {}
  // A call that a deadline cut still posts its answer to the network's queue, which must outlive
  // it.
  ~Sockets() { workers_.Join(); }

  int Listen(const std::string& host, int port) {
    server::Listen(acceptor_, EndpointOf(context_, host, port));
    return acceptor_.local_endpoint().port();
  }

  void Start() {
    Accept();
    for (int i = 0; i < kNetworkThreads; ++i) threads_.emplace_back([this] { context_.run(); });
  }

  void StopTaking() {
    workers_.StopTaking();
    asio::post(acceptor_.get_executor(), [this] {
      boost::system::error_code ignored;
      acceptor_.close(ignored);
      pause_.cancel();
    });
  }

  int WaitForCalls(std::chrono::steady_clock::time_point deadline) {
    return workers_.WaitUntilDone(deadline);
  }

  void Stop(bool callsWereCut) {
    if (std::exchange(stopped_, true)) return;
    context_.stop();
    threads_.clear();
    if (!callsWereCut) workers_.Join();
  }

 private:
  void Accept() {
    acceptor_.async_accept(
        asio::make_strand(context_), [this](boost::system::error_code error, tcp::socket socket) {
          if (!acceptor_.is_open()) return;
          if (error) return AcceptLater();
          socket.set_option(tcp::no_delay(true), error);
          std::make_shared<HttpConnection>(std::move(socket), server_, workers_)->Start();
          Accept();
        });
  }

  void AcceptLater() {
    pause_.expires_after(kPauseAfterFailedAccept);
    pause_.async_wait([this](boost::system::error_code error) {
      if (!error) Accept();
    });
  }

  Server& server_;
  CallWorkers workers_;
  asio::io_context context_{kNetworkThreads};
  // The acceptor's steps and its closing take turns on this strand.
  asio::strand<asio::io_context::executor_type> strand_ = asio::make_strand(context_);
  tcp::acceptor acceptor_{strand_};
  asio::steady_timer pause_{strand_};
  // Once the acceptor has closed, a call on the workers may be all that is left to answer.
  asio::executor_work_guard<asio::io_context::executor_type> busy_ =
      asio::make_work_guard(context_);
  std::vector<std::jthread> threads_;
  bool stopped_ = false;
};

HttpListener::HttpListener(Server& server, const std::string& host, int port, int workers)
    : sockets_(std::make_unique<Sockets>(server, workers)) {
  try {
    port_ = sockets_->Listen(host, port);
  } catch (const boost::system::system_error& error) {
    const std::string reason = error.code().message();
    throw std::runtime_error(fmt::format("cannot listen on {}:{}: {}", host, port, reason));
  }
}

HttpListener::~HttpListener() {
  sockets_->StopTaking();
  sockets_->Stop(false);
}

void HttpListener::Start() {
  sockets_->Start();
}

void HttpListener::StopTaking() {
  sockets_->StopTaking();
}

int HttpListener::WaitForCalls(std::chrono::steady_clock::time_point deadline) {
  return sockets_->WaitForCalls(deadline);
}

void HttpListener::Stop(bool callsWereCut) {
  sockets_->Stop(callsWereCut);
}

}  // namespace server
