#include "platform/device/analytics.h"

#include "platform/device/device_file.h"
#include "platform/storage/files.h"
#include "platform/text/strings.h"

namespace device {
namespace {

constexpr char kFile[] = "analytics";

std::string NotedLines() {
  return ReadFile(DeviceFile(kFile)).value_or("");
}

}  // namespace

void TrackEvent(const std::string& token) {
  ReplaceFile(DeviceFile(kFile), NotedLines() + token + '\n');
}

std::vector<std::string> TrackedEvents() {
  return SplitNonEmpty(NotedLines(), '\n');
}

}  // namespace device
