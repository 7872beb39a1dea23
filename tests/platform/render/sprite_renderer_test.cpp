#include "platform/render/sprite_renderer.h"

#include <SDL.h>

#include "platform/engine/picture.h"
#include "platform/engine/sprite.h"
#include "platform/render/camera.h"
#include "platform/render/output/window.h"
#include "support/engine_test.h"
#include "support/test_names.h"

namespace {

constexpr int kWidth = 200;
constexpr int kHeight = 120;
// What shows, in pixels from the bottom left: a disc with an edge of one pixel.
constexpr Vec2 kDiscCentre{95, 60};
constexpr float kDiscRadius = 34;
// Its bounds in layout units, 2 pixels each, and those with the baker's margin of 8 pixels.
constexpr Rect kShown{30, 13, 35, 34};
constexpr Rect kShownWithMargin{26, 9, 43, 42};
// Steps of a channel by which the texture's coordinates at other corners may round a pixel apart.
constexpr int kRounding = 2;

PicturePtr Disc() {
  const auto picture = std::make_shared<Picture>(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const Vec2 offset = Vec2(x, y) + 0.5f - kDiscCentre;
      const float inside = Clamp01(kDiscRadius - std::hypot(offset.x, offset.y));
      picture->SetPixel(x, y, Color::Rgb(0xe86f3a).WithAlpha(inside));
    }
  }
  return picture;
}

struct Placement {
  const char* what;
  Vec3 scale;
  float degrees;
  bool flipX;
  Rect drawn;
  bool looksTheSame;
};

void PrintTo(const Placement& placement, std::ostream* out) {
  *out << placement.what;
}

class SpriteParts : public EngineTest, public ::testing::WithParamInterface<Placement> {};

}  // namespace

// A sprite draws only the part of its rectangle that shows. With the margin that the baker keeps,
// every pixel is what drawing the whole rectangle gave, however large, turned or mirrored the
// sprite is and however much its picture is halved for it, but for the rounding of the texture's
// coordinates at other corners: a step or two of a channel. Without the margin, filtering shows
// the cut. SDL's software renderer draws the whole rectangle, and so every pixel as it was.
TEST_P(SpriteParts, DrawingOnlyThePartThatShowsLeavesEveryPixelButForRounding) {
  const Placement& placement = GetParam();
  const auto root = Spawn(R"(<object><Camera background="#203040"/>
      <object name="Disc"><SpriteRenderer/></object></object>)");
  const Ref<SceneObject> disc = root->FindChild("Disc");
  disc->SetLocalScale(placement.scale);
  disc->SetLocalAngles({0, 0, placement.degrees});
  const Ref<SpriteRenderer> drawn = disc->Get<SpriteRenderer>();
  drawn->flipX = placement.flipX;
  const SpritePtr whole = Sprite::Whole(Disc(), {0.3f, 0.6f});
  const auto part = std::make_shared<Sprite>(*whole);
  part->drawn = placement.drawn;
  Window window({.offscreen = true});
  SDL_RendererInfo renderer{};
  SDL_GetRendererInfo(window.Renderer(), &renderer);
  const bool software = renderer.flags & SDL_RENDERER_SOFTWARE;

  drawn->sprite = whole;
  const Rect bounds = drawn->LocalBounds();
  const PicturePtr before = window.Capture();
  drawn->sprite = part;
  EXPECT_EQ(drawn->LocalBounds(), bounds);
  const PicturePtr after = window.Capture();

  int changed = 0;
  int painted = 0;
  for (int y = 0; y < before->PixelHeight(); ++y) {
    for (int x = 0; x < before->PixelWidth(); ++x) {
      const Pixel was = Pixel::From(before->GetPixel(x, y));
      const Pixel is = Pixel::From(after->GetPixel(x, y));
      const auto apart = [&](std::uint8_t Pixel::* channel) {
        return std::abs(int(was.*channel) - int(is.*channel));
      };
      changed += std::max({apart(&Pixel::r), apart(&Pixel::g), apart(&Pixel::b)}) > kRounding;
      painted += was != Pixel::From(Color::Rgb(0x203040));
    }
  }
  EXPECT_GT(painted, 100) << placement.what;
  EXPECT_EQ(changed == 0, placement.looksTheSame || software) << placement.what << ": " << changed;
}

INSTANTIATE_TEST_SUITE_P(
    View, SpriteParts,
    ::testing::Values(
        Placement{"as baked", Vec3(5, 5, 1), 0, false, kShownWithMargin, true},
        Placement{"large and turned", Vec3(8, 6, 1), 33, false, kShownWithMargin, true},
        Placement{"mirrored", Vec3(-4, 4, 1), 0, true, kShownWithMargin, true},
        Placement{"turned and halved", Vec3(1.2f, 1.2f, 1), 10, false, kShownWithMargin, true},
        Placement{"halved twice", Vec3(0.8f, 0.8f, 1), 0, false, kShownWithMargin, true},
        Placement{"cut at the edge", Vec3(5, 5, 1), 0, false, kShown, false},
        Placement{"halved, cut at the edge", Vec3(1.2f, 1.2f, 1), 0, false, kShown, false},
        Placement{"turned, cut at the edge", Vec3(8, 6, 1), 33, false, kShown, false}),
    NameByWhat());
