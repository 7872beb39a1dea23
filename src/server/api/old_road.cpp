// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/api/old_road.h"

#include "platform/text/encoding.h"
#include "platform/text/unicode.h"
#include "platform/wire/http.h"
#include "server/api/result_codes.h"
#include "server/store/database.h"

namespace server {
namespace {

// Turns a posted form into a JSON object, runs the named command on it in a transaction and
// encodes the reply. Run throws to stop early, and AnswerOldRoad catches a Refusal and sends its
// code as an ordinary encoded answer. The environment's note picks up the player and the refusal
// code along the way.
constexpr std::string_view kListSuffix = "[]";
constexpr std::size_t kMaxFormEntries = 1024;
constexpr char kMaintenanceMessage[] = "ただいまメンテナンス中だゾ\nしばらくしてからまた来てね";

struct Credentials {
  std::string token;
};
BOOST_DESCRIBE_STRUCT(Credentials, (), (token))

std::string DecodeText(std::string_view base64) {
  std::optional<std::string> text = DecodeBase64(base64);
  // The first test guards the second, since failed decoding leaves no text to look at.
  Require(text && IsValidUtf8(*text), backend::kInvalidRequest, "an entry is not Base64 text");
  return std::move(*text);
}

}  // namespace

// Every value stays text; the request record's reader turns digits into numbers.
json::Value ReadOldRoadForm(std::string_view formBody) {
  const std::optional<wire::Form> form = wire::DecodeForm(formBody);
  Require(form && form->size() <= kMaxFormEntries, backend::kInvalidRequest, "not a usable form");

  json::Value params = json::Object();
  for (const auto& entry : *form) {
    const std::string name = DecodeText(entry.first);
    if (!name.ends_with(kListSuffix)) {
      params[name] = DecodeText(entry.second);
      continue;
    }
    // Entries named `ids[]` gather under `ids`. A plain `ids` met earlier gives way to the list,
    // and one met later replaces it.
    json::Value& list = params[name.substr(0, name.size() - kListSuffix.size())];
    if (!list.IsArray()) list = json::Array();
    list.AsArray().push_back(DecodeText(entry.second));
  }
  return params;
}

namespace {

json::Value Run(Environment& environment, const Registry& registry, const std::string& command,
                const json::Value& params) {
  // Comes before the transaction, so no token is looked up during maintenance.
  if (environment.maintenance) Refuse(kMaintenance);
  json::Value answer;
  environment.kept.Transact([&] {
    const std::string token = ReadParams<Credentials>(params).token;
    const std::optional<Login> login = Accounts(environment.database).FindLogin(token);
    if (!login || !login->deviceLinked) Refuse(kNotFoundToken);
    // Noted before the command is looked up, so that an unknown or refusing command still leaves
    // the player's id in the note.
    environment.note.player = login->playerId;
    const auto found = registry.oldRoadCommands.find(command);
    Require(found != registry.oldRoadCommands.end(), backend::kUnknownCall, "no such command");
    Context context(environment, *login);
    answer = found->second(context, params);
  });
  return answer;
}

json::Value AnswerOf(const Refusal& refusal) {
  json::Value answer = Envelope(refusal.code);
  if (refusal.code == kMaintenance) answer["result_message"] = kMaintenanceMessage;
  return answer;
}

}  // namespace

std::string AnswerOldRoad(Environment& environment, const Registry& registry,
                          const std::string& command, const json::Value& params) {
  try {
    return EncodeBase64(json::Print(Run(environment, registry, command, params)));
  } catch (const Refusal& refusal) {
    // The refusal goes no further than this handler, so its code has to be noted here.
    environment.note.code = refusal.code;
    return EncodeBase64(json::Print(AnswerOf(refusal)));
  }
}

}  // namespace server
