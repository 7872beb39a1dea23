// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

// A real lantern-lane-server on a free loopback port. It is killed with this object.
class ServerProcess {
 public:
  // Returns once the server listens. Throws with the server's own words when it does not.
  explicit ServerProcess(const std::filesystem::path& dataFolder,
                         std::vector<std::string> options = {});
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;
  ~ServerProcess();

  const std::string& Url() const { return url_; }
  // What the server has written since the last call, without waiting for more.
  std::string TakeOutput() const;
  // Without warning, as a crash would.
  void Kill();

 private:
  void Start(std::vector<std::string> arguments);
  std::string ReadLine() const;

  pid_t process_ = 0;
  int output_ = -1;
  std::string url_;
};
