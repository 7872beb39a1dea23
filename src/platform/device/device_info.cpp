// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/device/device_info.h"

#include <fmt/format.h>
#include <sys/utsname.h>

#include "platform/engine/engine.h"
#include "platform/storage/folders.h"

namespace device {
namespace {

// Describes the machine and the window to the game: names from uname, free space from the file
// system, and screen measures taken as if the window were 2.75 inches high.
constexpr float kPhoneHeightInches = 2.75f;

struct ChosenSafeArea {
  std::optional<Rect> area;
};

utsname SystemNames() {
  // Zeroed first, so that a failing uname leaves empty names.
  utsname names{};
  uname(&names);
  return names;
}

}  // namespace

std::string Model() {
  return fmt::format("PC ({})", SystemNames().machine);
}

std::string OperatingSystem() {
  const utsname names = SystemNames();
  return fmt::format("{} {}", names.sysname, names.release);
}

std::string AppVersion() {
  return LANTERN_VERSION;
}

std::int64_t FreeBytes() {
  std::error_code error;
  // The space query fails for a folder that does not exist, so the folder is made first.
  std::filesystem::create_directories(CacheFolder(), error);
  const std::filesystem::space_info space = std::filesystem::space(CacheFolder(), error);
  return error ? 0 : static_cast<std::int64_t>(space.available);
}

Rect SafeArea() {
  return PerRun<ChosenSafeArea>().area.value_or(Rect::FromCorners({0, 0}, Screen::Size()));
}

void SetSafeArea(std::optional<Rect> area) {
  PerRun<ChosenSafeArea>().area = area;
}

float Dpi() {
  // A window 1100 pixels high gives 1100 / 2.75 = 400.
  return Screen::Size().y / kPhoneHeightInches;
}

}  // namespace device
