// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/backend/backend.h"

#include "platform/backend/codec.h"
#include "platform/engine/engine.h"
#include "platform/storage/write_failures.h"
#include "platform/web/network.h"

namespace backend {
namespace {

// Turns typed backend functions into call records, sends them through Network and completes the
// returned handle when the answer arrives. SendAs() is the common path: it encodes the record with
// the current ticket, decodes the answer and converts it. SignIn() fills the credentials kept for
// the run, which later calls draw their ticket from, so it has to succeed before they are made.
struct BackendCredentials {
  std::string playerId;
  std::string ticket;
  std::string deviceId;
};

BackendCredentials& Credentials() {
  return PerRun<BackendCredentials>();
}

// Sends a call whose answer passes through `convert` before the caller gets it.
template <class T, class CallRecord, class Convert>
Call<T> SendAs(const CallRecord& record, Convert convert) {
  const Call<T> call;
  // The ticket is read now, not when the answer comes, so a call made before SignIn() has been
  // answered does not carry the new ticket. The callback keeps its own copy of the handle that the
  // caller gets.
  Network::Get().Send(Encode(record, SessionTicket()), [call, convert](const Transfer& transfer) {
    const auto answer = Decode<typename CallRecord::Answer>(transfer);
    // A full disk is noted apart from the call's own result; the caller still receives the failure
    // below.
    if (!answer && answer.Failure().code == kDiskFull) {
      NoteRequestFailedForRoom(Network::Get().ServerIsOnThisDevice() ? FullDisk::kThisDevice
                                                                     : FullDisk::kServer);
    }
    // `convert` runs only on success and before Complete(), so after a sign-in the credentials are
    // in place by the time the caller learns of it.
    call.Complete(answer ? Result<T>(convert(*answer)) : Result<T>(answer.Failure()));
  });
  return call;
}

template <class CallRecord>
Call<typename CallRecord::Answer> Send(const CallRecord& record) {
  return SendAs<typename CallRecord::Answer>(record, std::identity());
}

}  // namespace

Call<Session> SignIn(const SignInRequest& request) {
  // The device id is copied because the request is only a reference and may be gone when the
  // answer arrives.
  return SendAs<Session>(request, [deviceId = request.device_id](const Session& session) {
    Credentials() = {session.player_id, session.ticket, deviceId};
    return session;
  });
}

bool IsSignedIn() {
  return !SessionTicket().empty();
}

const std::string& PlayerId() {
  return Credentials().playerId;
}

// Refers to the stored string itself, which SignIn() and ForgetCredentials() overwrite; copy it to
// keep a value beyond them.
const std::string& SessionTicket() {
  return Credentials().ticket;
}

// Sends nothing to the server. The empty ticket is what makes IsSignedIn() false.
void ForgetCredentials() {
  Credentials() = {};
}

Call<Done> UnlinkDevice(std::string deviceId) {
  return Send(calls::UnlinkDevice{std::move(deviceId)});
}

Call<AccountInfo> ReadAccountInfo() {
  // Takes the device id as it is when the call is made, so forgetting the credentials before the
  // answer does not change the result.
  const auto describe = [deviceId = Credentials().deviceId](const AccountLink& link) {
    return AccountInfo{link.player_id, link.device_linked ? deviceId : ""};
  };
  return SendAs<AccountInfo>(calls::ReadAccountInfo{}, describe);
}

Call<DateTime> ReadServerTime() {
  return SendAs<DateTime>(calls::ReadServerTime{}, [](const Instant& now) {
    return DateTime::FromTicks(now.utc_ticks, DateTimeKind::Utc);
  });
}

Call<TextMap> ReadUserData(std::vector<std::string> keys) {
  return Send(calls::ReadUserData{std::move(keys)});
}

Call<TextMap> ReadAllUserData() {
  // An empty key list asks for everything, so ReadUserData() with no keys sends the same request.
  return ReadUserData({});
}

Call<Done> WriteUserData(TextMap data) {
  return Send(calls::WriteUserData{std::move(data)});
}

Call<TextMap> ReadTitleData(std::vector<std::string> keys) {
  return Send(calls::ReadTitleData{std::move(keys)});
}

Call<Done> UpdateStatistics(NumberMap statistics) {
  return Send(calls::UpdateStatistics{std::move(statistics)});
}

Call<NumberMap> ReadStatistics() {
  return Send(calls::ReadStatistics{});
}

Call<int> AddCurrency(std::string currency, int amount) {
  return Send(calls::ChangeCurrency{std::move(currency), amount});
}

Call<int> SubtractCurrency(std::string currency, int amount) {
  // Subtracting 30 is sent as a change of -30. The amount is widened before it is negated, because
  // the negative of the lowest int does not fit in an int.
  return Send(calls::ChangeCurrency{std::move(currency), -std::int64_t{amount}});
}

Call<Catalog> ReadCatalog(std::string catalog) {
  return Send(calls::ReadCatalog{std::move(catalog)});
}

Call<Done> PurchaseItem(std::string catalog, std::string itemId, int price, std::string currency) {
  return Send(
      calls::PurchaseItem{std::move(catalog), std::move(itemId), price, std::move(currency)});
}

Call<Inventory> ReadInventory() {
  return Send(calls::ReadInventory{});
}

Call<Done> ConsumeItem(std::string instanceId, int count) {
  return Send(calls::ConsumeItem{std::move(instanceId), count});
}

Call<Done> AddFriend(std::string friendId) {
  return Send(calls::AddFriend{std::move(friendId)});
}

Call<Done> SetFriendTags(std::string friendId, std::vector<std::string> tags) {
  return Send(calls::SetFriendTags{std::move(friendId), std::move(tags)});
}

Call<std::vector<Friend>> ReadFriends() {
  return Send(calls::ReadFriends{});
}

Call<Profile> ReadProfile(std::string playerId) {
  return Send(calls::ReadProfile{std::move(playerId)});
}

Call<FunctionResult> ExecuteFunction(std::string name, std::string parameterJson,
                                     bool playStreamEvent) {
  return Send(calls::ExecuteFunction{std::move(name), std::move(parameterJson), playStreamEvent});
}

}  // namespace backend
