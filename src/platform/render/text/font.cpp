// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/render/text/font.h"

#include <SDL_ttf.h>

#include "platform/engine/engine.h"
#include "platform/engine/picture.h"

namespace {

// Measures and paints single characters with SDL_ttf. Font picks a Face through FaceFor, which
// turns to the fallback file for characters that the main typeface lacks. Advance keeps
// size-independent widths, while Render keeps finished glyphs by character, weight, size and
// stroke. Rasterise joins a stroked painting and a plain one into a white picture that carries
// only coverage. The order of these files must match FontWeight, whose values index them.
constexpr std::array kWeightFiles = {
    "/usr/share/fonts/opentype/mplus/Mplus1-Medium.otf",
    "/usr/share/fonts/opentype/mplus/Mplus1-Bold.otf",
    "/usr/share/fonts/opentype/mplus/Mplus1-ExtraBold.otf",
    "/usr/share/fonts/opentype/mplus/Mplus1-Black.otf",
};
constexpr const char* kFallbackFile = "/usr/share/fonts/truetype/motoya-l-maruberi/MTLmr3m.ttf";
constexpr int kMeasuringSize = 1000;
// The fallback has one light weight, and is thickened by this share of its size to match.
constexpr float kFallbackThickening = 0.03f;
// When this is reached, Render empties the whole cache and fills it again as glyphs are needed.
constexpr size_t kMostCachedGlyphs = 8000;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// One font file.
class Face {
 public:
  explicit Face(const char* file) {
    // A failed start is not reported here, but opening the font then fails and throws.
    if (!TTF_WasInit()) TTF_Init();
    font_.reset(TTF_OpenFont(file, kMeasuringSize));
    if (!font_) throw std::runtime_error(fmt::format("cannot open {}: {}", file, TTF_GetError()));
    TTF_SetFontHinting(font_.get(), TTF_HINTING_NONE);
  }

  bool Has(char32_t character) const { return TTF_GlyphIsProvided32(font_.get(), character) != 0; }

  float Advance(char32_t character) {
    // Measured large and without a stroke, so that rounding to whole pixels hardly matters: 650
    // pixels become 0.65.
    Use(kMeasuringSize, 0);
    int advance = 0;
    TTF_GlyphMetrics32(font_.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
    return static_cast<float>(advance) / kMeasuringSize;
  }

  // The stroke along the glyph's edge, or the glyph itself for a stroke of 0.
  Surface Paint(char32_t character, int size, int stroke) {
    Use(size, stroke);
    return {TTF_RenderGlyph32_Blended(font_.get(), character, {255, 255, 255, 255}),
            SDL_FreeSurface};
  }

  // Where the pen stands in an unstroked painting, from its top left.
  Vec2 Pen(char32_t character, int size) {
    Use(size, 0);
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(font_.get(), character, &left, nullptr, nullptr, &top, nullptr);
    // A glyph reaching left of the pen or above the ascent enlarges its painting and shifts the
    // pen: a left edge of -3 puts it at x = 3.
    return Vec2(std::max(0, -left), std::max(top, TTF_FontAscent(font_.get())));
  }

 private:
  // The font keeps its last size and stroke, so each method that depends on them calls this first.
  // Unchanged values are skipped because setting them makes SDL_ttf discard its cached glyphs.
  void Use(int size, int stroke) {
    if (std::exchange(size_, size) != size) TTF_SetFontSize(font_.get(), size);
    if (std::exchange(stroke_, stroke) != stroke) TTF_SetFontOutline(font_.get(), stroke);
  }

  std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> font_{nullptr, TTF_CloseFont};
  int size_ = kMeasuringSize;
  int stroke_ = 0;
};

Face& Fallback() {
  static Face face(kFallbackFile);
  return face;
}

Face& FaceFor(char32_t character, FontWeight weight) {
  static std::array<std::optional<Face>, kWeightFiles.size()> faces;
  const auto index = static_cast<size_t>(weight);
  if (!faces.at(index)) faces[index].emplace(kWeightFiles[index]);
  // A character that neither face has stays with the main one, which then draws its sign for a
  // missing glyph.
  return faces[index]->Has(character) || !Fallback().Has(character) ? *faces[index] : Fallback();
}

int CoverageAt(const SDL_Surface* surface, int x, int y) {
  // Reading outside or without a surface gives zero. Rasterise relies on it for the clear margin,
  // the shifted body and a missing edge.
  if (!surface || x < 0 || y < 0 || x >= surface->w || y >= surface->h) return 0;
  const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
  // Blended paintings have 32-bit pixels with alpha in the top byte. The pitch is in bytes, hence
  // the byte pointer for the row.
  return static_cast<int>(reinterpret_cast<const std::uint32_t*>(row)[x] >> 24);
}

// The box of the covered pixels from the top left, with a clear pixel all round for filtering.
SDL_Rect InkOf(const SDL_Surface& surface) {
  SDL_Rect ink{};
  for (int y = 0; y < surface.h; ++y) {
    int left = 0;
    int right = surface.w;
    while (left < right && CoverageAt(&surface, left, y) == 0) ++left;
    while (left < right && CoverageAt(&surface, right - 1, y) == 0) --right;
    // If row 5 is covered from x = 4 to 6, then left is 4 and right is 7, and the box is x 3, y 4,
    // 5 wide and 3 high. It may start at -1, outside the surface.
    const SDL_Rect row{left - 1, y - 1, right - left + 2, 3};
    if (left < right) SDL_UnionRect(&ink, &row, &ink);
  }
  return ink;
}

Glyph Rasterise(Face& face, char32_t character, int size, int growth) {
  // The stroked painting is larger by the growth on every side, which moves the pen right and down
  // by as much.
  const Vec2 pen = face.Pen(character, size) + Vec2(static_cast<float>(growth));
  const Surface body = face.Paint(character, size, 0);
  const Surface edge = growth > 0 ? face.Paint(character, size, growth) : Surface(nullptr, nullptr);
  if (!body) return {};
  const SDL_Rect ink = InkOf(edge ? *edge : *body);
  if (SDL_RectEmpty(&ink)) return {};

  const auto picture = std::make_shared<Picture>(ink.w, ink.h, Pixel{255, 255, 255, 0});
  auto pixel = picture->EditPixels().begin();
  // Surfaces run from the top down and the picture from the bottom up, so the rows are read in
  // reverse.
  for (int y = ink.y + ink.h - 1; y >= ink.y; --y) {
    for (int x = ink.x; x < ink.x + ink.w; ++x) {
      const int coverage =
          CoverageAt(edge.get(), x, y) + CoverageAt(body.get(), x - growth, y - growth);
      (pixel++)->a = static_cast<std::uint8_t>(std::min(coverage, 255));
    }
  }
  // Turns y upwards and measures from the pen: with the pen at y = 40, ink from y = 10 and 32 high
  // has its bottom at -10 - 32 + 40 = -2, below the baseline.
  const Vec2 corner = Vec2(ink.x, -ink.y - ink.h) + Vec2(-pen.x, pen.y);
  return {picture, Rect::FromCorners(corner, corner + Vec2(ink.w, ink.h))};
}

struct GlyphCache {
  std::map<std::tuple<char32_t, FontWeight, int, int>, Glyph> glyphs;
};

}  // namespace

const char* Font::File(FontWeight weight) {
  return kWeightFiles.at(static_cast<size_t>(weight));
}

bool Font::Has(char32_t character) {
  // Asks the heavy weight on behalf of all. The answer is false only when the fallback lacks the
  // character too.
  return FaceFor(character, FontWeight::heavy).Has(character);
}

float Font::Advance(char32_t character, FontWeight weight) {
  static std::array<std::unordered_map<char32_t, float>, kWeightFiles.size()> advances;
  // Control characters take no room. A space does have a width, although Render returns a blank
  // for it.
  if (character < U' ') return 0;
  auto& known = advances.at(static_cast<size_t>(weight));
  if (const auto entry = known.find(character); entry != known.end()) return entry->second;
  return known[character] = FaceFor(character, weight).Advance(character);
}

Glyph Font::Render(char32_t character, FontWeight weight, int pixelSize, float outline) {
  if (character <= U' ') return {};
  // Any outline is at least one whole pixel: 0.3 becomes 1 and 2.6 becomes 3. Rounding before the
  // key is made lets equal strokes share a glyph.
  const int stroke = outline > 0 ? std::max(1, static_cast<int>(std::lround(outline))) : 0;
  const std::tuple key(character, weight, pixelSize, stroke);
  auto& glyphs = PerRun<GlyphCache>().glyphs;
  if (const auto entry = glyphs.find(key); entry != glyphs.end()) return entry->second;
  if (glyphs.size() >= kMostCachedGlyphs) glyphs.clear();

  Face& face = FaceFor(character, weight);
  const bool thickened = &face == &Fallback() && weight != FontWeight::medium;
  const auto thickening = thickened ? std::lround(pixelSize * kFallbackThickening) : 0;
  // At 100 pixels a stroke of 2 grows by 3 more in the fallback. The thickening follows from the
  // key's own values, so the key need not hold it.
  return glyphs[key] = Rasterise(face, character, pixelSize, stroke + static_cast<int>(thickening));
}
