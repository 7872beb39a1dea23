// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/image_mesh.h"

#include <numbers>

namespace {

// Turns each way of filling an area into quads of four vertices, running from the lower left
// corner through the lower right. The Add methods choose matching parts of the area and the
// picture as fractions from 0 to 1, and AddVertex maps these onto the real area and texture
// rectangle. Vertices pile up across calls. Mirror changes only those already present, so it
// belongs after the parts have been added.
constexpr int kSlices = 3;
// Keeps the steps in AddTiled above zero, without which its loops would not end, and limits the
// number of quads.
constexpr float kSmallestTile = 2;
constexpr float kEighth = 1.0f / 8;

// Where a ray from the centre, some turns from twelve o'clock, leaves the unit square.
Vec2 RimAt(float turns) {
  const float angle = turns * 2 * std::numbers::pi_v<float>;
  const Vec2 ray(std::sin(angle), std::cos(angle));
  // Stretches the ray until its larger part is 0.5. An eighth of a turn has equal parts and so
  // reaches the corner (1, 1), while zero turns reach (0.5, 1).
  return Vec2(0.5f) + ray * (0.5f / std::max(std::abs(ray.x), std::abs(ray.y)));
}

std::array<Vec2, kSlices + 1> Cuts(Vec2 low, Vec2 high, Vec2 size) {
  // Borders of 10 and 20 on a length of 100 cut at 0, 0.1, 0.8 and 1.
  return {Vec2(0), low / size, Vec2(1) - high / size, Vec2(1)};
}

}  // namespace

Rect SpanAlong(FillDirection direction, float from, float to) {
  const float length = to - from;
  switch (direction) {
    case FillDirection::left:
      // Measured from the right edge: the span from 0 to 0.3 starts at x = 0.7 and is 0.3 wide.
      return {1 - to, 0, length, 1};
    case FillDirection::up:
      return {0, from, 1, length};
    case FillDirection::down:
      return {0, 1 - to, 1, length};
    default:
      return {from, 0, length, 1};
  }
}

void ImageMesh::AddVertex(Vec2 ofArea, Vec2 ofPicture) {
  vertices_.push_back(
      {area_.Min() + ofArea * area_.Size(), uv_.Min() + ofPicture * uv_.Size(), color_});
}

void ImageMesh::Add(Rect ofArea, Rect ofPicture) {
  // Drops the slices that a zero border leaves without width or height.
  if (ofArea.IsEmpty()) return;
  for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
    AddVertex(ofArea.Min() + corner * ofArea.Size(), ofPicture.Min() + corner * ofPicture.Size());
  }
}

void ImageMesh::AddSliced(Vec2 pictureSize, Vec4 border, float borderScale) {
  const Vec2 low(border[0], border[1]);
  const Vec2 high(border[2], border[3]);
  float scale = borderScale;
  for (const int axis : {0, 1}) {
    const float both = low[axis] + high[axis];
    // Borders of 20 and 20 in an area 30 wide shrink to 0.75. The smaller result of both axes
    // serves for both, which keeps the corners in proportion. The check avoids a division by zero
    // without borders.
    if (both > 0) scale = std::min(scale, area_.Size()[axis] / both);
  }
  const auto inArea = Cuts(low * scale, high * scale, area_.Size());
  // The picture is cut at its full borders, so a small area shows whole corners at a smaller size.
  const auto inPicture = Cuts(low, high, pictureSize);
  for (int row = 0; row < kSlices; ++row) {
    for (int column = 0; column < kSlices; ++column) {
      const auto slice = [&](const auto& cuts) {
        return Rect::FromCorners({cuts[column].x, cuts[row].y},
                                 {cuts[column + 1].x, cuts[row + 1].y});
      };
      Add(slice(inArea), slice(inPicture));
    }
  }
}

void ImageMesh::AddTiled(Vec2 tileSize) {
  const Vec2 tile =
      Vec2(std::max(tileSize.x, kSmallestTile), std::max(tileSize.y, kSmallestTile)) / area_.Size();
  for (float y = 0; y < 1; y += tile.y) {
    for (float x = 0; x < 1; x += tile.x) {
      // The last tile is cut off, not squeezed: with tiles of 0.4 the third starts at 0.8, is 0.2
      // wide and shows half of the picture.
      const Rect part = Rect{x, y, tile.x, tile.y}.Intersection(kWhole);
      Add(part, {0, 0, part.width / tile.x, part.height / tile.y});
    }
  }
}

void ImageMesh::AddFitted(Vec2 pictureSize, bool cover) {
  // For an area of 200 by 100 and a square picture of 100 this is (2, 1). Covering shows the full
  // width and the middle half of the height; otherwise the whole picture takes the middle half of
  // the area's width.
  const Vec2 stretch = area_.Size() / pictureSize;
  const Vec2 middle(0.5f);
  if (cover) {
    Add(kWhole, Rect::Around(middle, stretch / std::max(stretch.x, stretch.y)));
  } else {
    Add(Rect::Around(middle, std::min(stretch.x, stretch.y) / stretch), kWhole);
  }
}

void ImageMesh::AddFilled(FillDirection direction, float amount) {
  // Also stops NaN, which passes no comparison.
  if (!(amount > 0)) return;
  amount = Clamp01(amount);
  if (direction == FillDirection::clockwise) return AddSector(amount, 1);
  if (direction == FillDirection::anticlockwise) return AddSector(amount, -1);
  const Rect part = SpanAlong(direction, 0, amount);
  // Using one part for both uncovers the picture in place instead of squeezing it into the filled
  // length.
  Add(part, part);
}

// One triangle for each eighth of a turn, since the rim is straight within an eighth.
void ImageMesh::AddSector(float turns, float sense) {
  // An amount of 0.3 takes three triangles, the last from 0.25 to 0.3. An eighth is exact in
  // binary, so a full turn gives exactly eight.
  for (float from = 0; from < turns; from += kEighth) {
    const Vec2 end = RimAt(std::min(from + kEighth, turns) * sense);
    // The end point appears twice because vertices come in fours; the quad collapses into a
    // triangle.
    for (const Vec2 point : {Vec2(0.5f), RimAt(from * sense), end, end}) AddVertex(point, point);
  }
}

void ImageMesh::Mirror(bool x, bool y) {
  for (Vertex& vertex : vertices_) {
    // Only positions flip while texture coordinates stay, so the picture and the direction of a
    // fill turn over together.
    const Vec2 opposite = area_.Center() * 2.0f - vertex.position;
    if (x) vertex.position.x = opposite.x;
    if (y) vertex.position.y = opposite.y;
  }
}
