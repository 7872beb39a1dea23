// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/device/ads.h"
#include "platform/engine/component.h"

// Keeps one banner loaded, and shows it on the home lobby while nothing covers that.
class AdBanner : public Component {
 public:
  void ShowBanner();
  void HideBanner();
  // Hides the banner in half a minute.
  void CountDownShowBannerTime();

  static int convertDpToPx(int size);

 private:
  void OnCreate() override;
  void Start() override;
  void Update() override;
  void AutoRefreshLoad();
  void HandleLoadFinish();
  void HandleLoadError(const device::AdError& error);
  void SetupView(Vec2 size);

  Vec2 size_{0};  // in screen pixels
  int mLoadRetryCount = 0;
  bool isActive = false;
  bool isShow = true;
};
