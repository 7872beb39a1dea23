// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/api/calls.h"

#include <algorithm>

#include "server/api/call_limits.h"
#include "server/api/player_calls.h"
#include "server/store/database.h"

namespace server {
namespace {

using namespace backend;

// Applies to each of the three device texts by itself, in bytes, not to their sum.
constexpr std::size_t kMaxDeviceTextBytes = 256;

// The calls that only read, which run beside the writers.
constexpr std::string_view kReaders[] = {
    calls::ReadAccountInfo::kName, calls::ReadServerTime::kName, calls::ReadUserData::kName,
    calls::ReadTitleData::kName,   calls::ReadStatistics::kName, calls::ReadCatalog::kName,
    calls::ReadInventory::kName,   calls::ReadProfile::kName,    calls::ReadFriends::kName};

Access AccessOf(std::string_view name) {
  // A name that is not listed counts as a writer. A new call that only reads must be added to
  // kReaders to run beside the others, and one that writes must stay out of it.
  return std::ranges::find(kReaders, name) != std::end(kReaders) ? Access::kRead : Access::kWrite;
}

Session SignIn(Environment& environment, const calls::SignIn& call) {
  const std::size_t longest =
      std::max({call.device_id.size(), call.device_model.size(), call.os.size()});
  Require(!call.device_id.empty() && longest <= kMaxDeviceTextBytes, kInvalidRequest,
          "the device's description is not valid");

  const Accounts accounts(environment.database);
  const std::optional<std::string> known = accounts.FindByDevice(call.device_id);
  // A device that is already known signs in whether or not it asks for an account to be created.
  Require(known || call.create_account, kPlayerNotFound, "the device has no account");
  // Comes before the account is created, so an address over its limit gets no new row.
  if (!known) CountNewAccount(environment);

  Session session{.newly_created = !known};
  session.player_id = known ? *known : accounts.Create(call, environment.dice);
  // Needs the player id, so it has to follow the creation. Both run in one transaction, and a
  // refusal here takes a newly made account back with it.
  CountCall(environment, session.player_id);
  session.ticket = accounts.OpenSession(session.player_id, call.device_id);
  environment.note.player = session.player_id;
  if (call.with_user_data) {
    session.user_data = Player(environment.database, session.player_id).AllData();
  }
  return session;
}

Context Authenticate(Environment& environment, std::string_view name, std::string_view ticket) {
  const std::optional<Login> login = Accounts(environment.database).FindLogin(ticket);
  Require(login.has_value(), kNotAuthenticated, "not signed in");
  // Set before the check of the device, so that a call refused there is still noted with its
  // player.
  environment.note.player = login->playerId;
  // A device that has lost its account may still ask about that, and nothing else.
  Require(login->deviceLinked || name == calls::ReadAccountInfo::kName, kNotAuthorized,
          "the account has left this device");
  return Context(environment, *login);
}

json::Value ExecuteFunction(Environment& environment, const Registry& registry,
                            std::string_view ticket, const json::Value& params) {
  const auto call = ReadParams<calls::ExecuteFunction>(params);
  // Added before the function is looked up, so the note shows the name even when there is no such
  // function.
  environment.note.name += " " + call.function_name;
  json::Value answer;
  try {
    // The try block encloses the whole transaction, so a Refusal has already left it when it is
    // caught.
    environment.kept.Transact([&] {
      Context context = Authenticate(environment, calls::ExecuteFunction::kName, ticket);
      const auto function = registry.cloudFunctions.find(call.function_name);
      Require(function != registry.cloudFunctions.end(), kUnknownCall, "there is no such function");
      answer = function->second(context, ParseParams(call.parameter_json));
    });
  } catch (const Refusal& refusal) {
    // A Refusal becomes an ordinary answer that carries its code. A CallError, as for an unknown
    // function or parameters that are no JSON object, is not caught here and fails the call
    // itself.
    environment.note.code = refusal.code;
    answer = Envelope(refusal.code);
  }
  // The answer travels as JSON text inside the outer JSON, just as the parameters arrive in
  // parameter_json, so the client has to parse it a second time.
  return json::ToValue(FunctionResult{call.function_name, json::Print(answer)});
}

}  // namespace

json::Value AnswerCall(Environment& environment, const Registry& registry, std::string_view name,
                       std::string_view ticket, const json::Value& params) {
  // Handled apart from the other calls because it opens its own transaction and turns refusals
  // into answers.
  if (name == calls::ExecuteFunction::kName) {
    return ExecuteFunction(environment, registry, ticket, params);
  }
  json::Value answer;
  environment.kept.Transact(
      [&] {
        // Signing in is what hands out a ticket, so it must not pass through Authenticate, which
        // would refuse a caller that has none.
        if (name == calls::SignIn::kName) {
          answer = json::ToValue(SignIn(environment, ReadParams<calls::SignIn>(params)));
        } else {
          Context context = Authenticate(environment, name, ticket);
          answer = AnswerPlayerCall(context, name, params);
        }
      },
      AccessOf(name));
  return answer;
}

}  // namespace server
