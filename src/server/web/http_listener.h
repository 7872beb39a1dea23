// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>

namespace server {

class Server;

// Offers a Server over HTTP. A few threads serve every connection, however many there are and
// however slowly their clients send.
class HttpListener {
 public:
  // Port 0 takes any free one. Throws when the address cannot be had.
  HttpListener(Server& server, const std::string& host, int port);
  ~HttpListener();

  int Port() const { return port_; }
  // Serves until the process ends.
  void Run();

 private:
  class Sockets;

  std::unique_ptr<Sockets> sockets_;
  int port_;
};

}  // namespace server
