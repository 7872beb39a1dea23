// SPDX-License-Identifier: GPL-3.0-or-later
// `clock +SECONDS device`: only the game's clock moves, as when the device's owner sets it, and the
// server keeps its own time.

#include "app/host/backend_host.h"
#include "driver/commands/driver.h"

void Driver::MoveDeviceClock(const Words& words) {
  if (words[1] != "device") throw std::runtime_error("it is `clock +SECONDS device`");
  backend_.MoveDeviceClock(ToNumber(words[0]));
}
