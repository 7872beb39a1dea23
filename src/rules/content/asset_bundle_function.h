// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "network/client/backend_service.h"

struct APIAssetbundleAllReq;

// The rule that lists the downloadable archives.
class AssetBundleFunction {
 public:
  static RuleTask assetbundle_all(APIAssetbundleAllReq request, BackendService& service);
};
