#pragma once

#include <memory>
#include <string>

namespace httplib {
class Server;
}

namespace server {

class Server;

// Offers a Server over HTTP.
class HttpListener {
 public:
  // Port 0 takes any free one. Throws when the address cannot be had.
  HttpListener(Server& server, const std::string& host, int port);
  ~HttpListener();

  int Port() const { return port_; }
  // Serves until the process ends.
  void Run();

 private:
  std::unique_ptr<httplib::Server> http_;
  int port_;
};

}  // namespace server
