// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/setting_asset.h"

// Where the server is, how long to wait for it and what to show meanwhile.
class NetworkSetting : public SettingAsset<NetworkSetting> {
 public:
  struct NetworkInfo {
    void Bind(Binder& bind);

    std::string appUrl_ = "http://";
    std::string resUrl_ = "http://";
  };

  static constexpr char kPath[] = "Setting/Network";

  static const NetworkInfo& Data() { return Instance()->production_; }

  // Whether a wait that began at this real time has lasted too long.
  bool IsTimedOut(double startTime) const;
  void Bind(Binder& bind) override;

  TemplatePtr connectionView_;
  float timeout_ = 0;  // seconds; 0 or less means none
  NetworkInfo develop_;
  NetworkInfo test_;
  NetworkInfo staging_;
  NetworkInfo production_;
};
