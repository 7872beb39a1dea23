// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/component.h"

// Describes a build for those who make it. The game itself does not consult it.
class BuildSetting : public Component {
 public:
  enum class LOG_LEVEL { NONE, ERROR, WARNING, NORMAL, TEST };
  enum class RESOURCE { LOCAL_TEMP, LOCAL_ASSETBUNDLE, WEB_ASSETBUNDLE };
  enum class SERVER { DEVELOP_SERVER, TEST_SERVER, STAGING_SERVER, PRODUCTION_SERVER };
  BOOST_DESCRIBE_NESTED_ENUM(LOG_LEVEL, NONE, ERROR, WARNING, NORMAL, TEST)
  BOOST_DESCRIBE_NESTED_ENUM(RESOURCE, LOCAL_TEMP, LOCAL_ASSETBUNDLE, WEB_ASSETBUNDLE)
  BOOST_DESCRIBE_NESTED_ENUM(SERVER, DEVELOP_SERVER, TEST_SERVER, STAGING_SERVER, PRODUCTION_SERVER)

  void Bind(Binder& bind) override;

  bool bDebug_ = false;
  LOG_LEVEL logLevel_ = LOG_LEVEL::NONE;
  RESOURCE resource_ = RESOURCE::LOCAL_TEMP;
  std::string otherDefine_;
  SERVER server_ = SERVER::DEVELOP_SERVER;
  bool bUseAssetBundle_ = false;
  std::string version_;
};

// A version for build tools. The game neither sets nor reads it, so it is a constant.
struct BuildInfo {
  static inline const std::string VERSION;
};
