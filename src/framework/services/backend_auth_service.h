// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/backend/backend.h"

// Signs this device in without asking the player anything, and remembers the last success.
class BackendAuthService {
 public:
  using SignInCallback = std::function<void(const backend::Result<backend::Session>&)>;

  struct InfoRequest {
    bool GetUserData = false;
  };

  static BackendAuthService& Instance();

  // Makes the account if there is none. The call can be awaited; without a callback the two events
  // are told too.
  backend::Call<backend::Session> SilentlyAuthenticate(SignInCallback callback = {});

  // Empty before the first success.
  const std::string& BackendId() const { return _backendId; }
  const std::string& SessionTicket() const { return _sessionTicket; }
  const std::string& DeviceId() const { return _deviceId; }

  InfoRequest InfoRequestParams;
  DateTime _lastLogin;  // the sign-in before this one; the login rule sets it
  std::function<void(const backend::Session&)> OnLoginSuccess;
  std::function<void(const backend::Error&)> OnBackendError;

 private:
  void RaiseEvents(const backend::Result<backend::Session>& session) const;

  std::string _backendId;
  std::string _sessionTicket;
  std::string _deviceId;
};
