// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/render/output/sdl_input.h"

#include "platform/engine/engine.h"
#include "platform/engine/input.h"

namespace {

using Kind = InputEvent::Kind;

// Keypad Enter shares the name of the main Return key, and either Ctrl key adds the prefix, so
// Ctrl with keypad Enter gives "Ctrl+Return". Shift and Alt leave no mark on the name.
std::string KeyName(const SDL_Keysym& key) {
  const std::string name = key.sym == SDLK_KP_ENTER ? "Return" : SDL_GetKeyName(key.sym);
  return key.mod & KMOD_CTRL ? "Ctrl+" + name : name;
}

// A held key repeats only where that edits text; a held Escape must not back out of everything.
bool IsUnwantedRepeat(const SDL_KeyboardEvent& key) {
  return key.repeat && (key.keysym.sym == SDLK_ESCAPE || !Input::TextEntryArea());
}

}  // namespace

void PostSdlInput(const SDL_Event& event, float density) {
  // SDL measures y down from the top in window points, Input up from the bottom in pixels. At
  // density 2 and a screen height of 1080, point (100, 40) becomes (200, 1000).
  const auto at = [&](int x, int y) { return Vec2(x * density, Screen::Height() - y * density); };
  // Window::PollEvents hands over every event, so a type without a case here posts nothing.
  switch (event.type) {
    case SDL_MOUSEMOTION:
      return Input::Post({Kind::kMove, at(event.motion.x, event.motion.y)});
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return Input::Post({event.button.state == SDL_PRESSED ? Kind::kPress : Kind::kRelease,
                          at(event.button.x, event.button.y)});
    case SDL_MOUSEWHEEL:
      return Input::Post(
          {Kind::kWheel, at(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY});
    case SDL_KEYDOWN:
      if (IsUnwantedRepeat(event.key)) return;
      return Input::Post({.kind = Kind::kKeyDown, .text = KeyName(event.key.keysym)});
    case SDL_KEYUP:
      return Input::Post({.kind = Kind::kKeyUp, .text = KeyName(event.key.keysym)});
    case SDL_TEXTINPUT:
      // Typing a letter during text entry posts this as well as its kKeyDown.
      return Input::Post({.kind = Kind::kText, .text = event.text.text});
    case SDL_TEXTEDITING:
      return Input::Post({.kind = Kind::kComposition, .text = event.edit.text});
  }
}
