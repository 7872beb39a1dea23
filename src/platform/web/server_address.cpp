// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web/server_address.h"

#include <regex>
#include <stdexcept>

#include "platform/text/numbers.h"

namespace {

constexpr int kHighestPort = 65535;
constexpr char kExpected[] = "it must be http://HOST[:PORT], such as http://192.0.2.7:8640";

// Scheme, then a host name, a dotted address or a bracketed IPv6 address, a port, and a path
// without spaces, query or fragment.
const std::regex kAddress(
    R"(https?://([A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?|\[[0-9A-Fa-f:.]+\])(:([0-9]{1,5}))?(/[^\s?#]*)?)");

}  // namespace

void CheckServerAddress(const std::string& url) {
  std::smatch parts;
  if (!std::regex_match(url, parts, kAddress)) throw std::invalid_argument(kExpected);
  if (!parts[4].matched) return;
  const int port = TryParseInt(parts[4].str()).value_or(0);
  if (port < 1 || port > kHighestPort) throw std::invalid_argument(kExpected);
}
