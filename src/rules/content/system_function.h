// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "network/client/backend_service.h"

struct APIDestinationReq;
struct APIServerTimeReq;
struct APITipAllReq;

// The rules for the app's version, the loading tips and the server's clock.
class SystemFunction {
 public:
  static RuleTask destination(APIDestinationReq request, BackendService& service);
  static RuleTask tip_all(APITipAllReq request, BackendService& service);
  static RuleTask server_time(APIServerTimeReq request, BackendService& service);

  // 1 when the current version is newer, -1 when it is older, otherwise 0. A number above 0 limits
  // how many parts are compared. With equal parts, a different count of them reads as older.
  static int CompareVersionString(std::string_view currentAppVersion,
                                  std::string_view masterVersion, int number);
};
