// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/device/analytics.h"

#include "platform/device/device_file.h"
#include "platform/storage/kept_file.h"
#include "platform/text/strings.h"

namespace device {
namespace {

// Every write ends a line, so a file cut short does not. Nothing is sent, so nobody misses it.
KeptFile EventFile() {
  const auto isGood = [](std::string_view text) { return text.ends_with('\n'); };
  return KeptFile(DeviceFile("analytics"), isGood, std::nullopt);
}

std::string NotedLines() {
  return EventFile().Read().value_or("");
}

}  // namespace

void TrackEvent(const std::string& token) {
  EventFile().Write(NotedLines() + token + '\n');
}

std::vector<std::string> TrackedEvents() {
  return SplitNonEmpty(NotedLines(), '\n');
}

}  // namespace device
