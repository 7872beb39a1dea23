// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/device/later.h"

#include <utility>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/report.h"
#include "platform/engine/system.h"

namespace device {
namespace {

// Keeps calls in a per-run queue, which the answers phase empties in the order they came.
struct DeviceEventQueue {
  std::vector<std::function<void()>> calls;
};

void DeliverDeviceEvents() {
  // The queue is taken out whole first, so a call that queues another does not disturb this loop,
  // and the new one waits for the next pass.
  for (const auto& call : std::exchange(PerRun<DeviceEventQueue>().calls, {})) {
    Guarded("a device event", call);
  }
}

REGISTER_SYSTEM(Phase::kAnswers, DeliverDeviceEvents);

}  // namespace

void Later(std::function<void()> call) {
  PerRun<DeviceEventQueue>().calls.push_back(std::move(call));
}

}  // namespace device
