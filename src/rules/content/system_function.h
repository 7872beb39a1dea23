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
};
