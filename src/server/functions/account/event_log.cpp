// SPDX-License-Identifier: GPL-3.0-or-later
// The clients' event logs. The server keeps each player's latest entries, for support, and
// takes no more of them in a day than its quota: those beyond are dropped, as the client reads
// nothing of the answer.

#include "network/records/backend_function.h"
#include "network/records/function_records.h"
#include "server/functions/common/player_data.h"
#include "server/functions/registry.h"

namespace server {
namespace {

constexpr char kEventLog[] = "event_log";
constexpr int kEntriesPerPlayer = 200;
// Far above the game's own entries, which are a line of JSON, and small enough that a player's
// whole log stays below the size of one record.
constexpr std::size_t kMaxEntryBytes = 4 << 10;

struct LoggedEvent {
  DateTime logged_at;
  std::string name;
  std::string body;
  BOOST_DESCRIBE_CLASS(LoggedEvent, (), (logged_at, name, body), (), ())
};

void Keep(const Context& context, const std::string& name, const std::string& body) {
  Require(name.size() + body.size() <= kMaxEntryBytes, backend::kTooLarge,
          "an event log entry is too large");
  const Player caller = context.Caller();
  if (!caller.IsRegistered()) return;
  const EventLogQuota& quota = context.ServerLimits().eventLog;
  const std::int64_t bytes = static_cast<std::int64_t>(name.size() + body.size());
  if (!context.CallerEventLogDays().Take(context.Now(), bytes, quota)) return;
  const std::int64_t slot = context.NextNumber(KeyOf(caller, kEventLog)) % kEntriesPerPlayer;
  context.Shared<LoggedEvent>(kEventLog).Put(KeyOf(caller, std::to_string(slot)),
                                             {context.Now(), name, body}, caller.Id());
}

void LogEvent(Context& context, const parameters::UpdateEventLog& params) {
  Keep(context, params.event_name, params.content_body_log);
}
REGISTER_CLOUD_FUNCTION(BackendFunction::UPDATE_EVENT_LOG, LogEvent);

// Those before the last few would only be written over by them, and writing tens of thousands
// held every other player's call for most of a second.
void LogEvents(Context& context, const parameters::UpdateEventLogList& params) {
  const std::span<const std::string> bodies = params.content_body_log;
  const std::size_t kept = std::min(bodies.size(), std::size_t{kEntriesPerPlayer});
  for (const std::string& body : bodies.last(kept)) Keep(context, params.event_name, body);
}
REGISTER_CLOUD_FUNCTION(BackendFunction::UPDATE_EVENT_LOG_LIST, LogEvents);

}  // namespace
}  // namespace server
