// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A loopback relay in front of a real server that keeps every byte that crosses it, so that a test
// can see what the game really puts on the wire. It expects one exchange a connection, as the game
// sends them.
class RecordingRelay {
 public:
  struct Exchange {
    std::string request;   // as sent: request line, headers and body
    std::string response;  // as answered
  };

  // Listens on a free loopback port and passes everything on to the server at `upstreamUrl`.
  explicit RecordingRelay(const std::string& upstreamUrl);
  RecordingRelay(const RecordingRelay&) = delete;
  RecordingRelay& operator=(const RecordingRelay&) = delete;
  ~RecordingRelay();

  const std::string& Url() const { return url_; }
  // The finished exchanges, in the order they ended.
  std::vector<Exchange> Exchanges() const;

 private:
  void Accept();
  void Relay(int client);

  int listener_ = -1;
  int upstreamPort_ = 0;
  std::string url_;
  std::thread acceptor_;
  mutable std::mutex mutex_;
  std::vector<Exchange> exchanges_;
};
