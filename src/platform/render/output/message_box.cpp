// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/render/output/message_box.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <memory>

#include "platform/render/text/font.h"

namespace {

// Shows a message and an OK button in a window of its own and blocks until it is closed.
// ShowMessageBox starts SDL's video and SDL_ttf, then runs a Box. The Box paints its texts into
// surfaces before it opens the window, since the height of the wrapped message decides that of the
// window. A step that fails leaves a null pointer for Run to find, and the message is then not
// shown.
constexpr int kWidth = 640;
constexpr int kMargin = 32;
constexpr int kFontSize = 22;
constexpr int kButtonWidth = 160;
constexpr int kButtonHeight = 52;
constexpr SDL_Color kInk = {59, 42, 30, 255};
constexpr SDL_Color kPaper = {255, 246, 224, 255};
constexpr SDL_Color kButton = {245, 166, 35, 255};

using WindowPtr = std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)>;
using RendererPtr = std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)>;
using FontPtr = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Our own window rather than SDL's message box, which draws with the X server's fonts and so
// shows no Japanese on most desktops.
class Box {
 public:
  // A message 60 pixels high gives a window of 60 + 52 + 3 * 32 = 208, with the button's top at
  // 208 - 32 - 52 = 124.
  Box(const std::string& title, const std::string& text)
      : font_(TTF_OpenFont(Font::File(FontWeight::bold), kFontSize), TTF_CloseFont),
        message_(Paint(text, kWidth - 2 * kMargin)),
        ok_(Paint("OK", kButtonWidth)),
        height_((message_ ? message_->h : 0) + kButtonHeight + 3 * kMargin),
        window_(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 kWidth, height_, 0),
                SDL_DestroyWindow),
        renderer_(window_ ? SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE) : nullptr,
                  SDL_DestroyRenderer),
        button_{(kWidth - kButtonWidth) / 2, height_ - kMargin - kButtonHeight, kButtonWidth,
                kButtonHeight} {}

  // Until the player closes it, by its button, Return, Escape or the window's own close.
  void Run() {
    // A missing font shows as a null message_, a missing window as a null renderer_.
    if (!renderer_ || !message_ || !ok_) return;
    Draw();
    SDL_Event event;
    // SDL_WaitEvent returns 0 on an error, which ends the loop too.
    while (SDL_WaitEvent(&event) && !Closes(event)) {
      if (event.type == SDL_WINDOWEVENT) Draw();
    }
  }

 private:
  // The width is where lines wrap, so the surface may come out narrower.
  SurfacePtr Paint(const std::string& text, int width) const {
    if (!font_) return {nullptr, SDL_FreeSurface};
    return {TTF_RenderUTF8_Blended_Wrapped(font_.get(), text.c_str(), kInk, width),
            SDL_FreeSurface};
  }

  bool Closes(const SDL_Event& event) const {
    if (event.type == SDL_QUIT) return true;
    if (event.type == SDL_KEYUP) {
      const SDL_Keycode key = event.key.keysym.sym;
      return key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE;
    }
    if (event.type != SDL_MOUSEBUTTONUP) return false;
    const SDL_Point point{event.button.x, event.button.y};
    // In window coordinates; the right and bottom edges are outside, so x counts from 240 to 399.
    return SDL_PointInRect(&point, &button_);
  }

  void Draw() const {
    Fill({0, 0, kWidth, height_}, kPaper);
    Blit(*message_, {kMargin, kMargin, message_->w, message_->h});
    // The smaller face painted over this leaves a border of 3 pixels.
    Fill(button_, kInk);
    const SDL_Rect face{button_.x + 3, button_.y + 3, button_.w - 6, button_.h - 6};
    Fill(face, kButton);
    Blit(*ok_, {button_.x + (button_.w - ok_->w) / 2, button_.y + (button_.h - ok_->h) / 2, ok_->w,
                ok_->h});
    SDL_RenderPresent(renderer_.get());
  }

  void Fill(const SDL_Rect& area, SDL_Color colour) const {
    SDL_SetRenderDrawColor(renderer_.get(), colour.r, colour.g, colour.b, colour.a);
    SDL_RenderFillRect(renderer_.get(), &area);
  }

  void Blit(SDL_Surface& surface, const SDL_Rect& area) const {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_.get(), &surface);
    SDL_RenderCopy(renderer_.get(), texture, nullptr, &area);
    SDL_DestroyTexture(texture);
  }

  // Members are initialised in this order, each from those above it, and destroyed in reverse, the
  // renderer before its window.
  FontPtr font_;
  SurfacePtr message_;
  SurfacePtr ok_;
  int height_;
  WindowPtr window_;
  RendererPtr renderer_;
  SDL_Rect button_;
};

}  // namespace

void ShowMessageBox(const std::string& title, const std::string& text) {
  // Without a display SDL would try every video driver it knows of first.
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return;
  // Must precede SDL_InitSubSystem, which picks the driver; a choice already made is kept.
  if (!SDL_GetHint(SDL_HINT_VIDEODRIVER)) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
  // A message need not keep the screen awake, and asking the desktop's bus for that would leak.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
  // The Box is a temporary, so its window and renderer are gone before video is shut down.
  if (TTF_WasInit() || TTF_Init() == 0) Box(title, text).Run();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
