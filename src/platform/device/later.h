// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

namespace device {

// Runs the call at the start of the next frame. The services raise their events this way, so that a
// handler may ask again without running inside itself.
void Later(std::function<void()> call);

// Calls a handler if it is set. The handler may replace itself meanwhile.
template <class Handler, class... Arguments>
void Raise(Handler handler, const Arguments&... arguments) {
  if (handler) handler(arguments...);
}

}  // namespace device
