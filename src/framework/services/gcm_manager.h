// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/device/push_messaging.h"
#include "platform/engine/singleton.h"
#include "platform/wire/backend_calls.h"

struct Answer;

// Starts the push client, registers its token with the player's record, and shows its messages.
class GCMManager : public Singleton<GCMManager> {
 public:
  // At sign-in.
  void Init(const backend::TextMap& user_data);
  void EnableMessaging();
  void DisableMessaging();
  void RequestProjectNumber();

  std::string projectNumber_;
  bool messagingStart_ = false;

 private:
  void OnAwake() override;
  void Start() override;
  void InitializeMessaging();
  void OnTokenReceived(const std::string& token);
  void OnMessageReceived(const device::PushMessage& message);
  void RequestGcmIdRegist();
  void ResponsGcmIdRegist(const Answer& answer);
  void ResponsGcmProjectNumber(const Answer& answer);

  std::optional<std::string> pushToken_;       // in the player's record at sign-in
  std::optional<std::string> registrationId_;  // from the push client
  bool enabled_ = true;
};

// The place of the other platform's push service, which needs nothing of the game.
class APNManager : public Singleton<APNManager> {};
