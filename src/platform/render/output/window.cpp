// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/render/output/window.h"

#include <malloc.h>

#include <cstring>
#include <thread>

#include "platform/engine/engine.h"
#include "platform/engine/input.h"
#include "platform/engine/scene_loader.h"
#include "platform/render/output/sdl_canvas.h"
#include "platform/render/output/sdl_input.h"
#include "platform/render/view.h"

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr int kSmallestWidth = 480;
constexpr int kSmallestHeight = 270;
constexpr int kLargestSide = 8192;
// A software graphics driver keeps its textures in the heap, and decoded pictures pass through it.
// Left to itself, the allocator raises its threshold for mapping blocks of their size and then
// keeps them once they are freed, so that every atlas page and picture that was ever let go would
// stay with the process.
constexpr int kSmallestMappedBlock = 1024 * 1024;

template <class T>
T* Checked(T* made, std::string_view what) {
  if (!made) throw std::runtime_error(fmt::format("cannot {}: {}", what, SDL_GetError()));
  return made;
}

// The window opens hidden and is shown once it has its icon and smallest size, so that a desktop
// never lists it with a stand-in icon. Full screen is the window manager's to grant, and a display
// without one would leave the window at the size asked for while SDL reports the whole display. So
// a full-screen window is asked for as large as the display from the start.
SDL_Window* OpenWindow(const WindowOptions& options) {
  const Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  SDL_Rect area{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width, options.height};
  if (options.fullscreen && SDL_GetDisplayBounds(0, &area) != 0) {
    area = {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width, options.height};
  }
  return Checked(SDL_CreateWindow(options.title.c_str(), area.x, area.y, area.w, area.h, flags),
                 "open a window");
}

// SDL takes rows from the top.
void SetIcon(SDL_Window* window, const Picture& icon) {
  const int width = icon.PixelWidth();
  const int height = icon.PixelHeight();
  const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  if (!surface) return;
  const std::span<const Pixel> pixels = icon.Pixels();
  auto* rows = static_cast<std::uint8_t*>(surface->pixels);
  for (int row = 0; row < height; ++row) {
    std::memcpy(rows + row * surface->pitch, &pixels[(height - 1 - row) * width],
                width * sizeof(Pixel));
  }
  SDL_SetWindowIcon(window, surface.get());
}

void HandleWindowEvent(const SDL_WindowEvent& event, Engine& engine) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
      return engine.SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      return engine.SetPaused(false);
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return engine.SetFocused(true);
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return engine.SetFocused(false);
  }
}

}  // namespace

Window::VideoSystem::VideoSystem(bool offscreen) {
  mallopt(M_MMAP_THRESHOLD, kSmallestMappedBlock);
  if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // Left to itself, SDL would settle for a window that nobody can see. Its Wayland probe complains
  // aloud, so the environment is asked first.
  const bool mayHaveDisplay =
      SDL_GetHint(SDL_HINT_VIDEODRIVER) || std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
  if (!SDL_GetHint(SDL_HINT_VIDEODRIVER)) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (offscreen) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (!mayHaveDisplay || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw std::runtime_error("no display was found; start the game from a graphical desktop");
  }
}

Window::VideoSystem::~VideoSystem() {
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const WindowOptions& options)
    : video_(options.offscreen),
      window_(OpenWindow(options), SDL_DestroyWindow),
      renderer_(Checked(SDL_CreateRenderer(window_.get(), -1,
                                           options.offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC),
                        "draw in the window"),
                SDL_DestroyRenderer),
      canvas_(std::make_unique<SdlCanvas>(renderer_.get())) {
  SDL_SetWindowMinimumSize(window_.get(), kSmallestWidth, kSmallestHeight);
  if (options.icon) SetIcon(window_.get(), *options.icon);
  SDL_ShowWindow(window_.get());
  SDL_StopTextInput();
  Picture::DecodeAheadWhileDrawing(true);
}

Window::~Window() {
  Picture::DecodeAheadWhileDrawing(false);
}

void Window::Run(Engine& engine) {
  auto nextFrame = Clock::now();
  while (!engine.IsQuitRequested()) {
    const auto start = Clock::now();
    RunFrame(engine);
    const Seconds frame(1.0 / std::max(1, engine.targetFrameRate));
    nextFrame = std::max(nextFrame + std::chrono::round<Clock::duration>(frame), start);
    std::this_thread::sleep_until(nextFrame);
  }
}

// While the pictures of a frame are still being prepared, the old frame stays on screen and the
// engine does not step, so that the game does not go on unseen. The step after takes the time
// that went by, which the engine caps as it caps any long step.
void Window::RunFrame(Engine& engine) {
  PollEvents(engine);
  const auto now = Clock::now();
  if (engine.IsRunning() && IsReadyToStep()) {
    ReportSize(engine);
    engine.Step(lastStep_ ? Seconds(now - *lastStep_).count() : 0);
    lastStep_ = now;
    UpdateTextEntry();
  }
  if (engine.IsPaused()) {
    shown_ = true;
  } else {
    Show();
  }
}

void Window::PollEvents(Engine& engine) {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) engine.Quit();
    if (event.type == SDL_WINDOWEVENT) HandleWindowEvent(event.window, engine);
    // Whatever size was asked for, the layout takes the one that the window was given, even
    // while the engine does not step.
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
      ReportSize(engine);
    }
    if (event.type == SDL_RENDER_DEVICE_RESET) canvas_->ForgetTextures();
    PostSdlInput(event, Density());
  }
}

void Window::UpdateTextEntry() {
  const std::optional<Rect> area = Input::TextEntryArea();
  if (area.has_value() == static_cast<bool>(SDL_IsTextInputActive())) return;
  if (!area) return SDL_StopTextInput();

  const auto points = [this](float pixels) { return static_cast<int>(pixels / Density()); };
  const SDL_Rect fromTop{points(area->x), points(Screen::Height() - area->Top()),
                         points(area->width), points(area->height)};
  SDL_SetTextInputRect(&fromTop);
  SDL_StartTextInput();
}

float Window::Density() const {
  int width = 1;
  SDL_GetWindowSize(window_.get(), &width, nullptr);
  return static_cast<float>(Screen::Width()) / static_cast<float>(std::max(1, width));
}

Vec2 Window::Size() const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  return {width, height};
}

void Window::ReportSize(Engine& engine) const {
  const Vec2 size = Size();
  engine.Resize(static_cast<int>(size.x), static_cast<int>(size.y));
}

int Window::Draw() {
  return *Draw(true);
}

bool Window::IsReadyToStep() const {
  return shown_ && Picture::IsDecodedForNextStep();
}

bool Window::Show() {
  shown_ = Draw(false).has_value();
  if (shown_) SDL_RenderPresent(renderer_.get());
  return shown_;
}

std::optional<int> Window::Draw(bool wait) {
  canvas_->BeginFrame(Screen::Size(), wait);
  DrawScene(*canvas_);
  const bool drawn = canvas_->EndFrame();
  Picture::AfterDrawing();
  // A scene change frees much in small pieces, which the allocator would keep.
  const int scene = SceneLoader::Get().index;
  if (std::exchange(drawnScene_, scene) != scene) malloc_trim(0);
  if (!drawn) return std::nullopt;
  return canvas_->DrawCalls();
}

PicturePtr Window::Capture() {
  Draw();
  const int width = Screen::Width();
  const int height = Screen::Height();
  std::vector<Pixel> fromTop(size_t(width) * height);
  const SDL_Rect all{0, 0, width, height};
  if (SDL_RenderReadPixels(renderer_.get(), &all, SDL_PIXELFORMAT_RGBA32, fromTop.data(),
                           width * sizeof(Pixel)) != 0) {
    throw std::runtime_error(SDL_GetError());
  }

  const auto picture = std::make_shared<Picture>(width, height);
  auto to = picture->EditPixels().begin();
  for (int y = height - 1; y >= 0; --y) {
    for (const Pixel& from : std::span(fromTop).subspan(size_t(y) * width, width)) {
      *to++ = {from.r, from.g, from.b, SDL_ALPHA_OPAQUE};
    }
  }
  return picture;
}

void ParseWindowSize(const std::string& text, int& width, int& height) {
  char surplus = 0;
  const bool read = std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &surplus) == 2;
  if (!read || width < kSmallestWidth || height < kSmallestHeight ||
      std::max(width, height) > kLargestSide) {
    throw std::invalid_argument(fmt::format("the size must be WxH, from {}x{} to {}x{}",
                                            kSmallestWidth, kSmallestHeight, kLargestSide,
                                            kLargestSide));
  }
}

void CheckWindowSize(const std::string& text) {
  int width = 0;
  int height = 0;
  ParseWindowSize(text, width, height);
}
