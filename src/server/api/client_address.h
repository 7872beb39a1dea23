// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "platform/wire/http.h"

namespace server {

inline constexpr char kForwardedForHeader[] = "x-forwarded-for";

// The address of the client that sent the request. Behind a proxy that the operator trusts, the
// peer is that proxy, and the client is the last address of its X-Forwarded-For that is not one of
// the trusted proxies. Any other peer's header is ignored, since a client can write anything there.
std::string ClientAddress(const wire::Request& request,
                          const std::vector<std::string>& trustedProxies);

}  // namespace server
