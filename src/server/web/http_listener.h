// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace server {

class Server;

// Offers a Server over HTTP. A few network threads serve every connection, however many there are
// and however slowly their clients send; the calls themselves run on a pool of workers.
class HttpListener {
 public:
  // Port 0 takes any free one. Throws when the address cannot be had.
  HttpListener(Server& server, const std::string& host, int port, int workers);
  // Stops at once, as Stop with no time to wait would, then waits for the calls still running.
  ~HttpListener();

  int Port() const { return port_; }
  // Serves on threads of its own until Stop.
  void Start();

  // Takes no new connection or call. A call that arrives whole from now on is answered 503.
  void StopTaking();
  // Waits until the calls taken have been answered, or until the deadline; the count of those
  // that were not, and will never be.
  int WaitForCalls(std::chrono::steady_clock::time_point deadline);
  // Ends the network threads, and the workers once no call is running. A call cut by the deadline
  // keeps its worker, and its connection stays open without an answer until the process ends.
  void Stop(bool callsWereCut = false);

 private:
  class Sockets;

  std::unique_ptr<Sockets> sockets_;
  int port_;
};

}  // namespace server
