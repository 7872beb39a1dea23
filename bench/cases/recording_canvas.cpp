// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording_canvas.h"

#include "platform/render/output/sdl_canvas.h"

namespace {

// Records the quads that a frame draws as SDL vertices, then drops the hidden ones and measures
// what the rest fill. Quads gathers neighbouring quads into runs and notes in recorded_ where the
// corners of each one lie. Finish hands them to HiddenQuads in drawing order and rebuilds the runs
// from those left. Positions come with y upwards and are stored with y downwards, so clips are
// flipped too before they meet the stored corners.
constexpr size_t kCorners = 4;

// The polygon's part on one side of an edge of the rectangle, where inside(p) >= 0.
template <class Inside>
std::vector<Vec2> ClipEdge(const std::vector<Vec2>& polygon, Inside inside) {
  std::vector<Vec2> kept;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i];
    const Vec2 b = polygon[(i + 1) % polygon.size()];
    const float da = inside(a);
    const float db = inside(b);
    if (da >= 0) kept.push_back(a);
    // An edge that changes sides adds the point where it crosses: with da = 2 and db = -6, that is
    // 2 / 8 = 0.25 of the way from a to b. The signs differ, so the divisor is not zero.
    if ((da < 0) != (db < 0)) kept.push_back(a + (b - a) * (da / (da - db)));
  }
  return kept;
}

// The area of the quad within the rectangle.
double AreaWithin(std::vector<Vec2> polygon, const Rect& area) {
  polygon = ClipEdge(polygon, [&](Vec2 p) { return p.x - area.x; });
  polygon = ClipEdge(polygon, [&](Vec2 p) { return area.Right() - p.x; });
  polygon = ClipEdge(polygon, [&](Vec2 p) { return p.y - area.y; });
  polygon = ClipEdge(polygon, [&](Vec2 p) { return area.Top() - p.y; });
  double twice = 0;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i];
    const Vec2 b = polygon[(i + 1) % polygon.size()];
    // The cross products of neighbouring corners add up to twice the signed area; the sign tells
    // only the winding, so it is dropped at the end. A polygon clipped to nothing gives zero.
    twice += double(a.x) * b.y - double(b.x) * a.y;
  }
  return std::abs(twice) / 2;
}

}  // namespace

void RecordingCanvas::Quads(const Picture& picture, std::span<const Vertex> vertices, Blend blend) {
  const Rect screen = Rect{0, 0, size_.x, size_.y};
  // As the game's canvas, it takes the halving of the first quad on screen for them all.
  std::optional<int> level;
  for (; vertices.size() >= kCorners; vertices = vertices.subspan(kCorners)) {
    const auto quad = vertices.first(kCorners);
    std::vector<Vec2> corners;
    for (const Vertex& vertex : quad) corners.push_back(localToScreen * vertex.position);
    Rect box = Rect::Around(corners[0], Vec2(0));
    for (const Vec2 corner : corners) box = box.Union(Rect::Around(corner, Vec2(0)));
    if (!box.Overlaps(clip.value_or(screen))) continue;

    // Reached only by a quad whose box overlaps the clip or screen, so one left out above does not
    // set the level.
    if (!level) level = HalvingsFor(picture, quad, localToScreen);
    if (runs_.empty() || runs_.back().picture != &picture || runs_.back().level != *level ||
        runs_.back().clip != clip) {
      runs_.push_back({&picture, *level, clip});
    }
    std::vector<SDL_Vertex>& added = runs_.back().vertices;
    // Kept as indexes, not pointers, since the vectors may move their contents as more quads
    // arrive.
    recorded_.push_back({runs_.size() - 1, added.size(), OpaquePart(picture, *level, quad, blend)});
    for (const Vertex& vertex : quad) {
      added.push_back(ToSdl(vertex, blend));
      // On a screen 720 high, y = 100 from the bottom becomes 620 from the top.
      added.back().position.y = size_.y - added.back().position.y;
    }
  }
}

// As the game's canvas finds it, in the picture's coordinates as the corners have them.
std::optional<Rect> RecordingCanvas::OpaquePart(const Picture& picture, int level,
                                                std::span<const Vertex> quad, Blend blend) const {
  std::array<SDL_Vertex, kCorners> corners;
  std::ranges::transform(quad, corners.begin(), [&](const Vertex& v) { return ToSdl(v, blend); });
  return KeepsOpacity(corners) ? OpaqueUv(picture, level, quad) : std::nullopt;
}

void RecordingCanvas::Finish() {
  std::vector<HiddenQuads::Quad> quads;
  for (const Recorded& each : recorded_) {
    Run& run = runs_[each.run];
    const SDL_Rect clip = ClipFromTop(run.clip, size_);
    quads.push_back({&run.vertices[each.firstVertex],
                     {float(clip.x), float(clip.y), float(clip.w), float(clip.h)},
                     each.opaque});
  }
  HiddenQuads().Find(size_, quads);
  KeepShown(quads);
}

// Drops the hidden quads from their runs, and counts the pixels that the others fill.
void RecordingCanvas::KeepShown(const std::vector<HiddenQuads::Quad>& quads) {
  const Rect screen = Rect{0, 0, size_.x, size_.y};
  std::vector<Run> kept;
  std::optional<size_t> keptFrom;
  for (size_t i = 0; i < quads.size(); ++i) {
    if (quads[i].hidden) continue;
    const Run& run = runs_[recorded_[i].run];
    // Compares the index of the old run, so its quads stay together when a hidden one between them
    // is dropped, and a run with nothing left is not added.
    if (keptFrom != recorded_[i].run) kept.push_back({run.picture, run.level, run.clip});
    keptFrom = recorded_[i].run;
    std::vector<Vec2> corners;
    for (const SDL_Vertex& corner : std::span(quads[i].corners, kCorners)) {
      kept.back().vertices.push_back(corner);
      corners.emplace_back(corner.position.x, corner.position.y);
    }
    const Rect clip = run.clip.value_or(screen);
    const Rect fromTop{clip.x, size_.y - clip.Top(), clip.width, clip.height};
    filled_ += AreaWithin(corners, fromTop.Intersection(screen));
    ++quads_;
  }
  // The quads point into the vertices of the old runs, so these are replaced only after the last
  // corner is copied.
  runs_ = std::move(kept);
}
// With premultiplied colour, adding light is blending with no alpha.
SDL_Vertex RecordingCanvas::ToSdl(const Vertex& vertex, Blend blend) const {
  const Color color = vertex.color;
  const float opacity = Clamp01(color.a) * Clamp01(alpha);
  Color output = Color{Clamp01(color.r), Clamp01(color.g), Clamp01(color.b), 1} * opacity;
  if (blend == Blend::additive) output.a = 0;
  const Pixel pixel = Pixel::From(output);
  const Vec2 at = localToScreen * vertex.position;
  return {{at.x, at.y}, {pixel.r, pixel.g, pixel.b, pixel.a}, {vertex.uv.x, vertex.uv.y}};
}
