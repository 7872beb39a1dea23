// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/storage/folders.h"
#include "platform/storage/install_folder.h"

class CallWatch;
class Transport;
namespace server {
class Server;
}

struct BackendOptions {
  // Where a server runs. When empty, one runs in this process, as the other options describe it.
  std::string serverUrl;
  std::filesystem::path dataFolder = DataFolder();
  std::string database;  // a PostgreSQL database in place of the SQLite file in the data folder
  std::filesystem::path contentFolder = ContentFolder();
  std::optional<std::uint64_t> seed;
};

// Connects this run's network to a backend. Make it after the Engine; the connection then lasts as
// long as the Engine does. Its controls are for the driver and for tests: they block, throw when
// they fail, and reach the server also while the network is off.
class BackendHost {
 public:
  // Throws, with one line fit for the user, when the database or the address cannot be used.
  explicit BackendHost(const BackendOptions& options = {});

  // Blocks until the server has answered all that was sent; the next frame delivers the answers.
  // Calling it before each frame makes a run with --server take the same frames as one without.
  void WaitForAnswers() const;
  // Whether every answer has also been delivered.
  bool AllAnswersAreIn() const;
  void SetNetwork(bool on) const;

  // The signed-in player's record, through that player's own ticket.
  std::optional<std::string> ReadRecord(const std::string& key) const;
  void WriteRecord(const std::string& key, const std::string& value) const;

  // A server in another process takes these only when it was started with --test-controls.
  void MoveBothClocks(double seconds) const;
  void MoveServerClock(double seconds) const;
  // Only the game's clock moves, as when the device's owner sets it; the server keeps its time.
  void MoveDeviceClock(double seconds) const;
  // The n-th call from now on fails, once. With a name, such as "write_user_data" or an old-road
  // command, only those calls are counted.
  void FailCall(int nth, std::string name = "") const;
  void SetMaintenance(bool on) const;
  // What an operator publishes as the table `key` of the title data, as the server's own table
  // files would. Throws when the server is in another process, which reads them from its content
  // folder.
  void SetTitleData(const std::string& key, const std::string& text) const;

  // For backend::CallAndWait, which can play another player.
  Transport& Connection() const { return *transport_; }
  // What the game itself sends, for the driver.
  CallWatch& GameCalls() const { return *gameCalls_; }
  // For fixture tables and functions. Throws when the server is in another process.
  server::Server& LocalServer() const;

 private:
  std::shared_ptr<server::Server> server_;
  std::shared_ptr<Transport> transport_;
  std::shared_ptr<CallWatch> gameCalls_;
};
