// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Refuses, with std::invalid_argument, an address that cannot be a server's: one that is not
// http:// or https:// with a host name or address, an optional port from 1 to 65535 and an
// optional path. The command line calls it, so that a wrong address is a usage error before any
// window opens, and the transport, so that no other road takes one.
void CheckServerAddress(const std::string& url);
