#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>

#include "platform/wire/http.h"
#include "platform/wire/test_controls.h"
#include "server/functions/registry.h"
#include "server/store/database.h"

namespace server {

struct ServerOptions {
  std::filesystem::path dataFolder;
  std::filesystem::path contentFolder;
  Durability durability = Durability::kPowerLoss;
  DamagedDatabase damagedDatabase = DamagedDatabase::kRefuse;
  std::optional<std::uint64_t> seed;  // a fresh one unless given
  bool maintenance = false;
  bool testControls = false;
  // Told of the server's own faults, which a client only sees as kInternalError.
  std::function<void(std::string_view where, std::string_view what)> onFault;
  // Told of what whoever runs the server should know, such as a transfer id that is turned away.
  std::function<void(std::string_view what)> onNotice;
};

// The whole backend: one function from a request to a response, over one database file. Any thread
// may call it; calls take turns.
class Server {
 public:
  static constexpr char kDatabaseFile[] = "server.db";

  // Throws when the database cannot be used.
  explicit Server(ServerOptions options);

  wire::Response Handle(const wire::Request& request);
  // Checks the database and copies it beside its file, for a clean end. Throws when either fails.
  // Any thread may call it, while calls run.
  void KeepCopy() { database_.KeepCopy(); }

  // For tests, between calls: fixture tables, fixture functions, and a look from the inside.
  Tables& AllTables() { return tables_; }
  Registry& Functions() { return registry_; }
  void ActAs(const std::string& playerId, const std::function<void(Context&)>& work);

 private:
  wire::Response Answer(const wire::Request& request, CallNote& note);
  wire::Response Route(const wire::Request& request, CallNote& note);
  wire::Response Post(std::string_view path, const wire::Request& request, CallNote& note);
  wire::Response Health();
  void LogCall(const CallNote& note, std::chrono::steady_clock::time_point started);
  void ApplyControl(std::string_view name, const json::Value& params);
  void CountTowardsFailure(std::string_view name);
  Environment NewEnvironment(CallNote& note);

  ServerOptions options_;
  const std::uint64_t seed_;
  std::mutex mutex_;
  Database database_;
  Tables tables_;
  Registry registry_;
  TimeSpan clockOffset_;
  TryLimit transferTries_;
  TryLimit promotionTries_;
  std::optional<backend::controls::FailCall> failure_;
};

}  // namespace server
