// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "network/shared/scene_index.h"
#include "platform/engine/hook.h"

// What the sender needs of the game above it: its dialogs, its way back to the title and the scene
// and flags that decide whether a request goes out. The framework owns all of these and installs
// the hooks when the program starts (framework/core/sender_host.cpp).
struct SenderHooks {
  using ButtonCallback = std::function<void(const std::string& buttonName)>;

  // Opens a dialog by its template's name; no text leaves the template's own.
  Hook<void(std::string_view dialog, std::optional<std::string> text, ButtonCallback callback)>
      showDialog{"SenderHooks::showDialog"};
  // "NetworkErrorDlg": whether one is open, opening one with a resend, and one without.
  Hook<bool()> isRetryOffered{"SenderHooks::isRetryOffered"};
  Hook<void(std::function<void()> retry, const std::string& networkApi, bool bMoveTop)> offerRetry{
      "SenderHooks::offerRetry"};
  Hook<void()> reportFailure{"SenderHooks::reportFailure"};
  // The way back to the title: first the flags and the dialogs, then the title itself.
  Hook<void()> prepareReturnToTitle{"SenderHooks::prepareReturnToTitle"};
  Hook<void()> loadTitle{"SenderHooks::loadTitle"};

  Hook<Define::SceneIndex()> currentScene{"SenderHooks::currentScene"};
  Hook<bool()> isVersionClosed{"SenderHooks::isVersionClosed"};
  // Whether the maintenance check is due, which starts its interval again.
  Hook<bool()> takeMaintenanceCheck{"SenderHooks::takeMaintenanceCheck"};
  // The device that the account was signed in on.
  Hook<std::string()> deviceId{"SenderHooks::deviceId"};

  static SenderHooks& Get() {
    static SenderHooks hooks;
    return hooks;
  }
};
