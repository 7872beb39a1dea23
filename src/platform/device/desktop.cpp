// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/device/desktop.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <memory>

#include "platform/device/address_programs.h"
#include "platform/engine/engine.h"

namespace device {
namespace {

// Hands clipboard text and addresses to SDL, or in a headless run only to a per-run record.
// OpenAddress refuses by prefix and characters before it looks at the desktop, and notes an
// address only once it is accepted.
struct DesktopRecord {
  std::string clipboard;
  std::vector<std::string> addresses;
  bool nothingOpens = false;
};

bool HasDesktop() {
  return !Engine::Get().Options().headless;
}

bool MayOpen(const std::string& address) {
  const bool known = address.starts_with("http://") || address.starts_with("https://") ||
                     address.starts_with("mailto:");
  // The parameter is unsigned because iscntrl is undefined for negative values, which bytes beyond
  // ASCII can be in a plain char.
  return known && std::ranges::none_of(address, [](unsigned char c) { return std::iscntrl(c); });
}

}  // namespace

void SetClipboard(const std::string& text) {
  PerRun<DesktopRecord>().clipboard = text;
  if (HasDesktop()) SDL_SetClipboardText(text.c_str());
}

std::string Clipboard() {
  if (!HasDesktop()) return PerRun<DesktopRecord>().clipboard;
  // SDL allocates this text and leaves it to the caller, who must release it with SDL_free.
  const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

bool OpenAddress(const std::string& address) {
  if (!MayOpen(address)) return false;
  DesktopRecord& record = PerRun<DesktopRecord>();
  if (!HasDesktop()) {
    if (!record.nothingOpens) record.addresses.push_back(address);
    return !record.nothingOpens;
  }
  // "mailto:someone" gives "mailto"; MayOpen has already made sure that there is a colon.
  if (!DesktopOpens(address.substr(0, address.find(':')))) return false;
  if (SDL_OpenURL(address.c_str()) != 0) return false;
  record.addresses.push_back(address);
  return true;
}

void SetNothingOpensAddresses(bool nothing) {
  PerRun<DesktopRecord>().nothingOpens = nothing;
}

const std::vector<std::string>& OpenedAddresses() {
  return PerRun<DesktopRecord>().addresses;
}

}  // namespace device
