// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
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
  // Without warning, as a crash would.
  void Kill();
  // Sends the signal, waits for the process to end, and gives its exit status, or 128 and the
  // signal that killed it.
  int Signal(int signal);
  // What the process printed, but for the line that tells its address. Call it once the process
  // has ended.
  std::string Output();
  // Sends the signal and goes on.
  void Send(int signal) const;
  // What the server has written since the last call, a moment after it was asked.
  std::string TakeOutput();

 private:
  void Start(std::vector<std::string> arguments);
  std::optional<std::string> ReadLine() const;
  void KeepOutput();

  pid_t process_ = 0;
  int output_ = -1;
  std::string url_;
  std::thread reader_;
  std::mutex mutex_;
  std::string rest_;
};
