#include "platform/render/output/hidden_quads.h"

#include <gtest/gtest.h>

#include "platform/render/output/sdl_canvas.h"
#include "platform/render/output/window.h"

#include "support/test_names.h"

namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 270;
constexpr Vec2 kScreen{kWidth, kHeight};
constexpr Rect kBack{40, 30, 60, 50};
// Steps of a channel by which texture coordinates at a cut quad's new corners may round apart.
constexpr int kRounding = 2;

// A picture with a transparent margin round an opaque inside, in layout units.
constexpr int kPictureSide = 64;
constexpr int kMargin = 4;
constexpr Rect kSolidPart{kMargin / 2, kMargin / 2, (kPictureSide - 2 * kMargin) / 2.0f,
                          (kPictureSide - 2 * kMargin) / 2.0f};

PicturePtr Framed(bool solidKnown) {
  const auto picture = std::make_shared<Picture>(kPictureSide, kPictureSide);
  for (int y = kMargin; y < kPictureSide - kMargin; ++y) {
    for (int x = kMargin; x < kPictureSide - kMargin; ++x) {
      picture->SetPixel(x, y, Color{float(x) / kPictureSide, float(y) / kPictureSide, 0.5f, 1});
    }
  }
  if (solidKnown) picture->solidParts = {kSolidPart};
  return picture;
}

struct Front {
  const char* what;
  Rect area;  // in pixels from the bottom left, around the turn's centre
  float degrees = 0;
  Color color = Color::White();
  float alpha = 1;
  Blend blend = Blend::normal;
  std::optional<Rect> clip;
  int hidden = 0;  // of the quad behind
};

void PrintTo(const Front& front, std::ostream* out) {
  *out << front.what;
}

class HiddenQuadsTest : public testing::TestWithParam<Front> {
 protected:
  // Draws a quad behind and the front one, and reads the frame back.
  std::vector<Pixel> Draw(const Picture& front) {
    canvas_.BeginFrame(kScreen);
    canvas_.Quad(*back_, kBack, {0, 0, 1, 1}, Color::White());
    const Front& placed = GetParam();
    const Vec2 centre = placed.area.Center();
    canvas_.localToScreen = Affine::From(centre, {0, 0, placed.degrees}, Vec2(1));
    canvas_.alpha = placed.alpha;
    canvas_.clip = placed.clip;
    const Rect around{-placed.area.width / 2, -placed.area.height / 2, placed.area.width,
                      placed.area.height};
    canvas_.Quad(front, around, {0, 0, 1, 1}, placed.color, placed.blend);
    canvas_.localToScreen = {};
    canvas_.alpha = 1;
    canvas_.clip.reset();
    EXPECT_TRUE(canvas_.EndFrame());
    std::vector<Pixel> pixels(size_t(kWidth) * kHeight);
    const SDL_Rect all{0, 0, kWidth, kHeight};
    SDL_RenderReadPixels(window_.Renderer(), &all, SDL_PIXELFORMAT_RGBA32, pixels.data(),
                         kWidth * sizeof(Pixel));
    return pixels;
  }

  Window window_{{.width = kWidth, .height = kHeight, .offscreen = true}};
  SdlCanvas canvas_{window_.Renderer()};
  PicturePtr back_ = Framed(true);
};

int LargestDifference(const std::vector<Pixel>& one, const std::vector<Pixel>& other) {
  int largest = 0;
  for (size_t i = 0; i < one.size(); ++i) {
    for (auto channel : {&Pixel::r, &Pixel::g, &Pixel::b}) {
      largest = std::max(largest, std::abs(int(one[i].*channel) - int(other[i].*channel)));
    }
  }
  return largest;
}

}  // namespace

// A quad that an opaque quad in front of it hides wholly is not drawn, though the front one be
// tinted or turned; one under a quad that is translucent, tinted to less than opaque, adds light,
// is clipped away from it, is transparent at its edge or turned off a corner of it is drawn, and
// one half hidden is cut. Every pixel is what drawing both whole gives, as the
// same front quad drawn from a picture whose solid part is not known shows.
TEST_P(HiddenQuadsTest, LeavesOutOnlyWhatOpaqueQuadsInFrontHide) {
  SDL_RendererInfo renderer{};
  SDL_GetRendererInfo(window_.Renderer(), &renderer);
  if (renderer.flags & SDL_RENDERER_SOFTWARE) GTEST_SKIP() << "the software renderer draws all";

  // The window's first frame reads back what was there before it.
  Draw(*Framed(false));
  const std::vector<Pixel> drawnWhole = Draw(*Framed(false));
  EXPECT_EQ(canvas_.HiddenQuadCount(), 0);
  const std::vector<Pixel> drawn = Draw(*Framed(true));
  EXPECT_EQ(canvas_.HiddenQuadCount(), GetParam().hidden) << GetParam().what;
  EXPECT_LE(LargestDifference(drawn, drawnWhole), kRounding) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Canvas, HiddenQuadsTest,
    testing::Values(
        Front{.what = "opaque", .area = {30, 20, 80, 70}, .hidden = 1},
        Front{.what = "tinted, opaque",
              .area = {30, 20, 80, 70},
              .color = {1, 0.4f, 0.2f, 1},
              .hidden = 1},
        Front{.what = "within a clip that encloses it",
              .area = {30, 20, 80, 70},
              .clip = Rect{10, 10, 140, 100},
              .hidden = 1},
        Front{.what = "transparent at its edge", .area = {40, 30, 60, 50}},
        Front{.what = "translucent tint", .area = {30, 20, 80, 70}, .color = {1, 1, 1, 0.6f}},
        Front{.what = "canvas half seen", .area = {30, 20, 80, 70}, .alpha = 0.5f},
        Front{.what = "adding light", .area = {30, 20, 80, 70}, .blend = Blend::additive},
        Front{.what = "turned", .area = {20, 10, 100, 90}, .degrees = 10, .hidden = 1},
        Front{.what = "turned, a corner of it left out", .area = {30, 20, 80, 70}, .degrees = 30},
        Front{.what = "clipped to part of it",
              .area = {30, 20, 80, 70},
              .clip = Rect{30, 20, 40, 70}},
        Front{.what = "over half of it", .area = {30, 20, 50, 70}}),
    NameByWhat());

// The quad behind loses the columns that the front one covers, and its texture stays in place.
// A back quad from (10, 10) to (50, 30), half of it under an opaque front on one side, keeps the
// other half, and its texture stays where it was.
TEST(HiddenQuads, CutsTheCoveredBandAlongEachEdge) {
  struct Case {
    Rect front;  // left, top, width, height in pixels from the top left
    Rect kept;
  };
  const Case cases[] = {{{30, 0, 30, 40}, {10, 10, 20, 20}},
                        {{0, 0, 30, 40}, {30, 10, 20, 20}},
                        {{0, 0, 64, 20}, {10, 20, 40, 10}},
                        {{0, 20, 64, 20}, {10, 10, 40, 10}}};
  const auto quad = [](Rect r) {
    const SDL_Color white{255, 255, 255, 255};
    return std::array<SDL_Vertex, 4>{
        SDL_Vertex{{r.x, r.y}, white, {0, 0}}, SDL_Vertex{{r.Right(), r.y}, white, {1, 0}},
        SDL_Vertex{{r.Right(), r.Top()}, white, {1, 1}}, SDL_Vertex{{r.x, r.Top()}, white, {0, 1}}};
  };
  for (const Case& c : cases) {
    auto back = quad({10, 10, 40, 20});
    auto front = quad(c.front);
    std::vector<HiddenQuads::Quad> quads{{back.data(), {0, 0, 64, 48}, Rect{0, 0, 1, 1}},
                                         {front.data(), {0, 0, 64, 48}, Rect{0, 0, 1, 1}}};
    HiddenQuads().Find({64, 48}, quads);
    ASSERT_FALSE(quads[0].hidden);
    const auto [left, right] = std::minmax({back[0].position.x, back[1].position.x});
    const auto [top, bottom] = std::minmax({back[0].position.y, back[2].position.y});
    EXPECT_EQ((Rect{left, top, right - left, bottom - top}), c.kept)
        << c.front.x << "," << c.front.y;
    for (const SDL_Vertex& corner : back) {
      EXPECT_FLOAT_EQ(corner.tex_coord.x, (corner.position.x - 10) / 40);
      EXPECT_FLOAT_EQ(corner.tex_coord.y, (corner.position.y - 10) / 20);
    }
  }
}

namespace {

// An upright quad of white, its picture upright in it, in pixels from the top left.
std::array<SDL_Vertex, 4> Square(Vec2 centre, float half, float degrees = 0) {
  const float radians = degrees * kRadiansPerDegree;
  const Vec2 across = Vec2(std::cos(radians), std::sin(radians)) * half;
  const Vec2 up(-across.y, across.x);
  const auto corner = [&](Vec2 at, Vec2 uv) {
    return SDL_Vertex{{at.x, at.y}, {255, 255, 255, 255}, {uv.x, uv.y}};
  };
  return {corner(centre - across - up, {0, 0}), corner(centre + across - up, {1, 0}),
          corner(centre + across + up, {1, 1}), corner(centre - across + up, {0, 1})};
}

}  // namespace

// A turned opaque quad hides what lies within the largest upright rectangle inside it, and not
// what reaches past its edges.
TEST(HiddenQuads, ATurnedOpaqueQuadHidesWhatLiesWithinIt) {
  auto within = Square({40, 40}, 12);
  auto reaching = Square({40, 40}, 19);
  auto front = Square({40, 40}, 20, 10);
  std::vector<HiddenQuads::Quad> quads{{within.data(), {0, 0, 80, 80}, std::nullopt},
                                       {reaching.data(), {0, 0, 80, 80}, std::nullopt},
                                       {front.data(), {0, 0, 80, 80}, Rect{0, 0, 1, 1}}};
  HiddenQuads().Find({80, 80}, quads);
  EXPECT_TRUE(quads[0].hidden);
  EXPECT_FALSE(quads[1].hidden);
  EXPECT_FALSE(quads[2].hidden);
}
