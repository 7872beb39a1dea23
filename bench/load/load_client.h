// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "call_figures.h"
#include "network/models/shop_models.h"
#include "network/records/function_records.h"
#include "platform/backend/codec.h"
#include "platform/web/curl_transport.h"

// How much of a player's session a client plays.
enum class SessionKind {
  kFull,    // sign in, read data, friends, helpers, 3 stage battles, a draw, a gift, writes
  kSignIn,  // the sign-in alone
};

// One client of a load run: it registers players and plays them through a session against a
// server, with the game's own request records, each call on a connection of its own as the game
// sends it. It notes each call's time and failure in its own figures.
class LoadClient {
 public:
  // A pause between calls stands for the time that a player's game spends between them.
  LoadClient(const std::string& serverUrl, CallFigures& figures,
             std::chrono::milliseconds pause = {})
      : transport_(serverUrl), figures_(figures), pause_(pause) {}

  // The items that every new player's record lists, from the server's title data, signed in on a
  // device of its own.
  std::optional<ItemAll> ReadItems(const std::string& deviceId);
  // A new account on that device, with the record that registration writes, or the keys of it
  // that an account made before lacks. False when a call failed.
  bool Register(const std::string& deviceId, const ItemAll& items);
  void PlaySession(const std::string& deviceId, SessionKind kind);

 private:
  // After the pause: the answer, or nothing when the call failed, which the figures then count
  // unless the code is the one that the caller answers itself, as the game does.
  template <class CallRecord>
  std::optional<typename CallRecord::Answer> Call(const CallRecord& call, int answered = 0);
  // The same without the pause.
  template <class CallRecord>
  std::optional<typename CallRecord::Answer> Send(const CallRecord& call, int answered = 0);
  void Pause() const;
  template <class Row = json::Value>
  std::optional<FunctionAnswer<Row>> Run(const std::string& function, json::Value parameters = {});

  // Signs in on the device, making the account when it has none, and keeps the ticket.
  std::optional<backend::calls::SignIn::Answer> OpenSession(const std::string& deviceId);
  bool SignIn(const std::string& deviceId);
  bool WriteRegistration(backend::TextMap batch);
  std::string PickHelper();
  void FightStage(const std::string& helperId);
  void TakeAGift();
  void WriteAfterSignIn();
  void WriteAfterPlay();

  CurlTransport transport_;
  CallFigures& figures_;
  std::chrono::milliseconds pause_;
  std::string ticket_;
  int lastFailure_ = 0;  // the code of the last call that failed
};
