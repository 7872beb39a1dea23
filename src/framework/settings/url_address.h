// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "platform/engine/setting_asset.h"

namespace Define {

// The publisher's pages and mailbox, which lie outside the game and its server.
class UrlAddress : public SettingAsset<UrlAddress> {
 public:
  static constexpr char kPath[] = "Setting/Address";

  void Bind(Binder& bind) override;

  std::string APP_IOS;
  std::string APP_ANDROID;
  std::string OFFICIAL_SITE;
  std::string TERM_OF_USE;
  std::string PRIVACY_POLICY;
  std::string SUPPORT_EMAIL;
  std::string OFFICIAL_X;
  std::string NOTICE_PAGE;
};

}  // namespace Define
