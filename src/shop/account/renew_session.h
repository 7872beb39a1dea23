// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/services/backend_auth_service.h"
#include "platform/backend/backend.h"

// Signs in again before sending, if the device is signed in at all.
inline void RenewSessionThen(std::function<void()> send) {
  if (!backend::IsSignedIn()) return send();
  BackendAuthService::Instance().SilentlyAuthenticate([send](const auto&) { send(); });
}
