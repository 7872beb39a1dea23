// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The backend client. Calls apply on the server in the order made; see call.h for their handles.
// Every call but SignIn fails with kNotAuthenticated unless a player is signed in.

#include <string>
#include <vector>

#include "platform/backend/call.h"
#include "platform/time/date_time.h"
#include "platform/wire/backend_calls.h"

namespace backend {

using SignInRequest = calls::SignIn;

struct AccountInfo {
  std::string playerId;
  // The id that this client signed in with, or empty once the account has left this device.
  std::string deviceId;
};

// On success the client keeps the ticket and sends it with every later call.
Call<Session> SignIn(const SignInRequest& request);
bool IsSignedIn();
// Both are empty while nobody is signed in.
const std::string& PlayerId();
const std::string& SessionTicket();
void ForgetCredentials();
Call<Done> UnlinkDevice(std::string deviceId);
Call<AccountInfo> ReadAccountInfo();

// In UTC.
Call<DateTime> ReadServerTime();

// A key that holds nothing is left out of the answer.
Call<TextMap> ReadUserData(std::vector<std::string> keys);
Call<TextMap> ReadAllUserData();
// At most kMaxKeysPerWrite keys.
Call<Done> WriteUserData(TextMap data);
Call<TextMap> ReadTitleData(std::vector<std::string> keys);

Call<Done> UpdateStatistics(NumberMap statistics);
Call<NumberMap> ReadStatistics();

// Both give the new balance. It only mirrors the player's record, so it may go below zero.
Call<int> AddCurrency(std::string currency, int amount);
Call<int> SubtractCurrency(std::string currency, int amount);

Call<Catalog> ReadCatalog(std::string catalog);
// Buys one. The price must be the catalogue's.
Call<Done> PurchaseItem(std::string catalog, std::string itemId, int price, std::string currency);
Call<Inventory> ReadInventory();
Call<Done> ConsumeItem(std::string instanceId, int count);

Call<Done> AddFriend(std::string friendId);
Call<Done> SetFriendTags(std::string friendId, std::vector<std::string> tags);
// In the order added.
Call<std::vector<Friend>> ReadFriends();
Call<Profile> ReadProfile(std::string playerId);

// The parameter is JSON text, as json::Write gives it. A function that refuses still answers: its
// code is the "result" of the answer's JSON.
Call<FunctionResult> ExecuteFunction(std::string name, std::string parameterJson = "{}",
                                     bool playStreamEvent = false);

}  // namespace backend
