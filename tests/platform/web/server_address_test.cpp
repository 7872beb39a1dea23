// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web/server_address.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Runs CheckServerAddress over a table and expects std::invalid_argument for the rows marked false
// and no exception for the rest. A row passes with http or https, a host and, if given, a port
// from 1 to 65535 and a path. A query, a space or a missing scheme is refused.
TEST(ServerAddressTest, TakesOnlyWhatCanBeAServer) {
  const struct {
    const char* url;
    bool taken;
  } cases[] = {
      {"http://192.0.2.7:8640", true},
      {"https://lantern.example.com", true},
      {"http://localhost:1/", true},
      {"http://[::1]:8640/base/path", true},
      {"http://host:65535", true},
      {"not-a-url", false},
      {"192.0.2.7:8640", false},
      {"ftp://192.0.2.7", false},
      {"http://", false},
      {"http://:8640", false},
      {"http://host:0", false},
      {"http://host:65536", false},
      {"http://host:port", false},
      {"http://host name", false},
      {"http://host/?q=1", false},
      {"http://-host", false},
      {" http://host", false},
      {"", false},
  };
  for (const auto& [url, taken] : cases) {
    if (taken) {
      EXPECT_NO_THROW(CheckServerAddress(url)) << url;
    } else {
      // The address is streamed so that a failure names its row.
      EXPECT_THROW(CheckServerAddress(url), std::invalid_argument) << url;
    }
  }
}

}  // namespace
