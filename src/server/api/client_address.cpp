// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/api/client_address.h"

#include <algorithm>

#include "platform/text/strings.h"

namespace server {

// Walks the forwarded header from its right end past trusted hops. With P and B trusted, peer P
// and header "A, C, B", it skips B and returns C, and A is never looked at.
std::string ClientAddress(const wire::Request& request,
                          const std::vector<std::string>& trustedProxies) {
  const auto isTrusted = [&](const std::string& address) {
    return std::ranges::find(trustedProxies, address) != trustedProxies.end();
  };
  const auto header = request.headers.find(kForwardedForHeader);
  if (!isTrusted(request.peer) || header == request.headers.end()) return request.peer;
  std::vector<std::string> hops = Split(header->second, ',');
  for (auto hop = hops.rbegin(); hop != hops.rend(); ++hop) {
    std::string address(Trim(*hop));
    if (!address.empty() && !isTrusted(address)) return address;
  }
  // Blank and trusted hops alone name no client, so the peer answers.
  return request.peer;
}

}  // namespace server
