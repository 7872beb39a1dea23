// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/render/output/window.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/engine/game_time.h"
#include "platform/engine/picture.h"
#include "platform/engine/sprite.h"
#include "platform/engine/workers.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "support/engine_test.h"

namespace {

// Keeps every worker busy until it is let go, so that what is posted meanwhile waits.
class HeldWorkers {
 public:
  HeldWorkers() {
    for (unsigned i = 0; i < workers::kMostThreads; ++i) {
      workers::Post([gate = gate_] {
        std::unique_lock lock(gate->mutex);
        gate->opened.wait(lock, [&] { return gate->open; });
      });
    }
  }
  ~HeldWorkers() { LetGo(); }

  void LetGo() {
    const std::scoped_lock lock(gate_->mutex);
    gate_->open = true;
    gate_->opened.notify_all();
  }

 private:
  struct Gate {
    std::mutex mutex;
    std::condition_variable opened;
    bool open = false;
  };
  std::shared_ptr<Gate> gate_ = std::make_shared<Gate>();
};

// Colours that change across the picture, with alpha, so that premultiplying, halving and
// bordering all show.
std::string ShadedPng(int width, int height) {
  Picture made(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const float across = float(x) / float(width);
      made.SetPixel(x, y, Color{across, float(y % 7) / 7, 1 - across, 0.4f + 0.6f * across});
    }
  }
  return made.ToPng();
}

// Of any colour of any pixel, between two captures of the same size.
int LargestDifference(const Picture& one, const Picture& other) {
  int largest = 0;
  for (size_t i = 0; i < one.Pixels().size(); ++i) {
    const Pixel a = one.Pixels()[i];
    const Pixel b = other.Pixels()[i];
    largest = std::max({largest, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
  }
  return largest;
}

class WindowLoop : public EngineTest {
 protected:
  // Shows the picture across this many screen pixels, at the middle of the screen.
  Ref<SceneObject> ShowPicture(PicturePtr picture, float screenWidth, float x = 0) {
    const auto board = Spawn(R"(<object><SpriteRenderer/></object>)", root_);
    board->Get<SpriteRenderer>()->sprite = Sprite::Whole(std::move(picture));
    const Camera& camera = *root_->Get<Camera>();
    const float pixelsPerUnit =
        camera.WorldToScreenPoint({1, 0}).x - camera.WorldToScreenPoint({0, 0}).x;
    const float scale =
        screenWidth / (board->Get<SpriteRenderer>()->LocalBounds().width * pixelsPerUnit);
    board->SetLocalScale(Vec3(scale, scale, 1));
    board->SetLocalPosition(Vec3(x / pixelsPerUnit, 0, 0));
    return board;
  }

  // Runs passes of the loop until the condition holds, a frame's time apart.
  [[nodiscard]] bool PassUntil(Window& window, const std::function<bool()>& condition) {
    for (int pass = 0; pass < 600; ++pass) {
      window.RunFrame(*engine_);
      if (condition()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    return false;
  }

  Ref<SceneObject> root_ = Spawn(R"(<object><Camera background="#000000"/></object>)");
};

}  // namespace

// While a worker still decodes a picture that the frame shows, a pass of the loop neither steps
// the engine nor shows a frame; once the picture is there, the frame shows it as a picture that
// needed no worker would look, and the engine steps again.
TEST_F(WindowLoop, HoldsTheStepsWhileAPictureOfTheFrameIsDecoded) {
  const std::string png = ShadedPng(1200, 700);
  Window window({.offscreen = true});
  window.RunFrame(*engine_);
  const std::int64_t before = Time::Frame();

  HeldWorkers held;
  // Drawn at under half its size, the one is halved and shares an atlas page; the other has a
  // page of its own.
  ShowPicture(Picture::FromPng(png), 500, -300);
  ShowPicture(Picture::FromPng(png), 700, 250);
  for (int pass = 0; pass < 5; ++pass) {
    window.RunFrame(*engine_);
    EXPECT_FALSE(window.Show());
  }
  EXPECT_EQ(Time::Frame(), before + 1);
  EXPECT_FALSE(window.IsReadyToStep());

  held.LetGo();
  ASSERT_TRUE(PassUntil(window, [&] { return window.IsReadyToStep(); }));
  const std::int64_t shownIn = Time::Frame();
  window.RunFrame(*engine_);
  EXPECT_EQ(Time::Frame(), shownIn + 1);
  const PicturePtr fromWorkers = window.Capture();

  root_->DestroyChildren();
  const auto made = Picture::FromPng(png);
  const auto copy = std::make_shared<Picture>(made->PixelWidth(), made->PixelHeight());
  std::ranges::copy(made->Pixels(), copy->EditPixels().begin());
  ShowPicture(copy, 500, -300);
  ShowPicture(copy, 700, 250);
  RunFrames();
  // Filtering at another place in the atlas may round otherwise.
  const PicturePtr onTheSpot = window.Capture();
  EXPECT_LE(LargestDifference(*onTheSpot, *fromWorkers), 2);
}

// A picture that the game is about to read is decoded by a worker, and the loop does not step
// until it is; it is then not let go after a few frames, as pictures decoded ahead are, so that
// reading it decodes nothing.
TEST_F(WindowLoop, HoldsTheStepsUntilAPictureThatTheGameReadsSoonIsDecoded) {
  Window window({.offscreen = true});
  const auto picture = Picture::FromPng(ShadedPng(300, 200));
  ASSERT_TRUE(PassUntil(window, [&] { return picture->IsDecoded(); }));
  picture->TakePixels();

  HeldWorkers held;
  picture->DecodeBeforeNextStep();
  const std::int64_t before = Time::Frame();
  for (int pass = 0; pass < 5; ++pass) window.RunFrame(*engine_);
  EXPECT_EQ(Time::Frame(), before);

  held.LetGo();
  ASSERT_TRUE(PassUntil(window, [&] { return Time::Frame() > before + 3; }));
  EXPECT_TRUE(picture->IsDecoded());
}

// A PNG that is drawn smaller than it is, and was not decoded ahead, is halved as it is read, by a
// worker or on the spot, and never held whole; it looks as the same pixels halved whole would.
// Its height is odd, so that the rows must pair up from the bottom.
TEST_F(WindowLoop, HalvesAPngAsItIsReadAsItsWholePixelsWouldBeHalved) {
  const std::string png = ShadedPng(601, 397);
  for (const bool byWorker : {true, false}) {
    SCOPED_TRACE(byWorker ? "by a worker" : "on the spot");
    const PicturePtr unread = Picture::FromPng(png);
    Window window({.offscreen = true});
    Ref<SceneObject> board = ShowPicture(unread, 250);
    if (byWorker) {
      ASSERT_TRUE(PassUntil(window, [&] { return window.IsReadyToStep(); }));
    } else {
      RunFrames();
    }
    const PicturePtr halvedAsRead = window.Capture();
    EXPECT_TRUE(unread->PngStillToDecode());

    board->Destroy();
    const auto whole = std::make_shared<Picture>(unread->PixelWidth(), unread->PixelHeight());
    std::ranges::copy(Picture::FromPng(png)->Pixels(), whole->EditPixels().begin());
    ShowPicture(whole, 250);
    RunFrames();
    const PicturePtr halvedWhole = window.Capture();
    EXPECT_LE(LargestDifference(*halvedWhole, *halvedAsRead), 2);
    root_->DestroyChildren();
  }
}
