// SPDX-License-Identifier: GPL-3.0-or-later
// lantern-lane-fuzz: throws garbled requests at the server's request function.
//
// The first bytes of an input choose a road and a name that the server knows, so that most inputs
// reach a real call, function or command; the rest is the body. Whatever arrives, the server must
// answer with a clear error or a result. A crash, a sanitizer finding or one of the server's own
// faults (which a client would only see as an internal error) stops the run.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "network/shared/game_names.h"
#include "platform/json/json.h"
#include "platform/storage/install_folder.h"
#include "platform/text/encoding.h"
#include "platform/wire/backend_calls.h"
#include "platform/wire/http.h"
#include "server/server.h"

namespace {

using namespace backend;

enum Road : std::uint8_t { kCall, kFunction, kRawCommand, kCommand, kDownload, kRoads };

const std::vector<std::string_view> kCalls = {
    calls::SignIn::kName,         calls::UnlinkDevice::kName,     calls::ReadAccountInfo::kName,
    calls::ReadServerTime::kName, calls::ReadUserData::kName,     calls::WriteUserData::kName,
    calls::ReadTitleData::kName,  calls::UpdateStatistics::kName, calls::ReadStatistics::kName,
    calls::ChangeCurrency::kName, calls::ReadCatalog::kName,      calls::PurchaseItem::kName,
    calls::ReadInventory::kName,  calls::ConsumeItem::kName,      calls::AddFriend::kName,
    calls::SetFriendTags::kName,  calls::ReadFriends::kName,      calls::ReadProfile::kName,
    calls::ExecuteFunction::kName};

struct Bench {
  std::filesystem::path folder;
  std::unique_ptr<server::Server> server;
  std::string ticket;
  std::vector<std::string> functions;
  std::vector<std::string> commands;
};

Bench& TheBench() {
  static Bench bench;
  return bench;
}

[[noreturn]] void Fail(std::string_view where, std::string_view what) {
  std::fprintf(stderr, "the server failed at %.*s: %.*s\n", static_cast<int>(where.size()),
               where.data(), static_cast<int>(what.size()), what.data());
  std::abort();
}

wire::Request Post(std::string_view path, std::string body, bool signedIn) {
  wire::Request request{
      .method = wire::Method::kPost, .target = std::string(path), .body = std::move(body)};
  if (signedIn) request.headers[std::string(kTicketHeader)] = TheBench().ticket;
  return request;
}

std::string SignIn(server::Server& server) {
  const calls::SignIn call{.device_id = "fuzz-device", .device_model = "fuzz", .os = "linux"};
  const std::string path = std::string(wire::kCallPath) + std::string(calls::SignIn::kName);
  const wire::Response answer = server.Handle(Post(path, json::Write(call), false));
  if (answer.status != wire::kOk) Fail("sign-in", answer.body);
  return json::Read<Session>(answer.body).ticket;
}

// A JSON object of the input, its names and values sent as the old road sends them.
std::string OldRoadForm(std::string_view text) {
  wire::Form form;
  const std::optional<json::Value> params = json::TryRead<json::Value>(text);
  if (params && params->IsObject()) {
    for (const json::Member& member : params->AsObject()) {
      const std::string value =
          member.value.IsString() ? member.value.AsString() : json::Print(member.value);
      form.emplace_back(EncodeBase64(member.name), EncodeBase64(value));
    }
  }
  form.emplace_back(EncodeBase64("token"), EncodeBase64(TheBench().ticket));
  return wire::EncodeForm(form);
}

template <class List>
const auto& Pick(const List& list, std::uint8_t choice) {
  return list[choice % list.size()];
}

wire::Request RequestOf(Road road, std::uint8_t choice, bool signedIn, std::string body) {
  const Bench& bench = TheBench();
  const std::string calls(wire::kCallPath);
  const std::string commands(wire::kCommandPath);
  switch (road) {
    case kCall:
      return Post(calls + std::string(Pick(kCalls, choice)), std::move(body), signedIn);
    case kFunction: {
      const calls::ExecuteFunction call{.function_name = Pick(bench.functions, choice),
                                        .parameter_json = std::move(body)};
      return Post(calls + std::string(calls::ExecuteFunction::kName), json::Write(call), signedIn);
    }
    case kRawCommand:
      return Post(commands + Pick(bench.commands, choice), std::move(body), signedIn);
    case kCommand:
      return Post(commands + Pick(bench.commands, choice), OldRoadForm(body), signedIn);
    default:
      return {.method = wire::Method::kGet, .target = std::move(body)};
  }
}

bool IsClearStatus(int status) {
  return status == wire::kOk || status == wire::kBadRequest || status == wire::kUnauthorized ||
         status == wire::kNotFound || status == wire::kUnavailable;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  ProgramNames::Set(GameNames());
  Bench& bench = TheBench();
  std::string pattern = (std::filesystem::temp_directory_path() / "lantern-fuzz-XXXXXX").string();
  bench.folder = mkdtemp(pattern.data());
  bench.server = std::make_unique<server::Server>(
      server::ServerOptions{.dataFolder = bench.folder,
                            .contentFolder = ContentFolder(),
                            .durability = server::Durability::kProcessEnd,
                            .seed = 1,
                            .onFault = Fail});
  bench.ticket = SignIn(*bench.server);
  for (const auto& [name, function] : server::Registry::BuiltIn().cloudFunctions) {
    bench.functions.push_back(name);
  }
  for (const auto& [name, command] : server::Registry::BuiltIn().oldRoadCommands) {
    bench.commands.push_back(name);
  }
  // The server goes first: its last copy of the database is made at its end, in that folder.
  std::atexit([] {
    TheBench().server.reset();
    std::filesystem::remove_all(TheBench().folder);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  const auto road = static_cast<Road>(data[0] % kRoads);
  const bool signedIn = (data[2] & 1) == 0;
  std::string body(reinterpret_cast<const char*>(data + 3), size - 3);
  const wire::Response answer =
      TheBench().server->Handle(RequestOf(road, data[1], signedIn, std::move(body)));
  if (!IsClearStatus(answer.status)) Fail("status", std::to_string(answer.status));
  return 0;
}
