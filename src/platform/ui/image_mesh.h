// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/ui_image.h"

// The part of a unit square between two fractions, measured along a straight direction.
Rect SpanAlong(FillDirection direction, float from, float to);

// Builds the quads that show a picture in an area. Parts are given as fractions of both.
class ImageMesh {
 public:
  ImageMesh(Rect area, Rect uv, Color color) : area_(area), uv_(uv), color_(color) {}

  void AddPlain() { Add(kWhole, kWhole); }
  // The borders (left, bottom, right, top) shrink together when the area is too small for them.
  void AddSliced(Vec2 pictureSize, Vec4 border, float borderScale);
  void AddTiled(Vec2 tileSize);
  void AddFitted(Vec2 pictureSize, bool cover);
  void AddFilled(FillDirection direction, float amount);
  void Mirror(bool x, bool y);

  std::span<const Vertex> Vertices() const { return vertices_; }

 private:
  static constexpr Rect kWhole{0, 0, 1, 1};

  void Add(Rect ofArea, Rect ofPicture);
  void AddVertex(Vec2 ofArea, Vec2 ofPicture);
  void AddSector(float turns, float sense);

  Rect area_;
  Rect uv_;
  Color color_;
  std::vector<Vertex> vertices_;
};
