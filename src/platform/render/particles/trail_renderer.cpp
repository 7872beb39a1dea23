// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/render/particles/trail_renderer.h"

#include <glm/geometric.hpp>

#include "platform/engine/binder.h"
#include "platform/engine/game_time.h"

namespace {

// Keeps a queue of recent world positions and draws them as a ribbon. LateUpdate drops expired
// points from the front and adds new ones at the back, so the queue runs from oldest to newest.
// Draw joins neighbouring points with quads, whose corners EdgeAt derives from the path's
// direction and the point's age.
constexpr float kShortestSegment = 0.01f;
constexpr Vec2 kMiddleOfPicture{0.5f, 0.5f};

}  // namespace

void TrailRenderer::LateUpdate() {
  while (!points_.empty() && Time::Now() - points_.front().madeAt >= time) points_.pop_front();

  const Vec2 position = Owner().LocalToWorld().origin;
  // An object at rest adds no points, so its ribbon shrinks away until a single point is left,
  // which Draw skips.
  if (points_.empty() || glm::distance(position, points_.back().position) >= kShortestSegment) {
    points_.push_back({position, Time::Now()});
  }
}

std::pair<Vertex, Vertex> TrailRenderer::EdgeAt(size_t index) const {
  const Point& point = points_[index];
  const Vec2 before = points_[index == 0 ? 0 : index - 1].position;
  const Vec2 after = points_[std::min(index + 1, points_.size() - 1)].position;
  // The lower limit avoids dividing by zero where the path doubles back and both neighbours
  // coincide.
  const Vec2 along = (after - before) / std::max(glm::distance(after, before), kShortestSegment);

  const float age = Clamp01(static_cast<float>(Time::Now() - point.madeAt) / time);
  // Half the width to each side: halfway through its time, a ribbon going from 0.3 to 0 reaches
  // 0.075 each way.
  const Vec2 side = Vec2(-along.y, along.x) * Mix(width, endWidth, age) / 2.0f;
  const Color shade = Mix(color, endColor, age);
  return {{point.position + side, kMiddleOfPicture, shade},
          {point.position - side, kMiddleOfPicture, shade}};
}

void TrailRenderer::Draw(Canvas& canvas) {
  if (points_.size() < 2) return;
  std::vector<Vertex> vertices;
  for (size_t i = 1; i < points_.size(); ++i) {
    const auto [olderLeft, olderRight] = EdgeAt(i - 1);
    const auto [newerLeft, newerRight] = EdgeAt(i);
    // The corners go round the quad. Neighbouring quads share the edge at their common point, so
    // no gap opens.
    vertices.insert(vertices.end(), {olderLeft, olderRight, newerRight, newerLeft});
  }
  // The points are already in world space, so the object's own transform must stay out.
  canvas.localToScreen = canvas.worldToScreen;
  canvas.Quads(*Picture::White(), vertices, blend);
}

void TrailRenderer::Bind(Binder& bind) {
  Renderer::Bind(bind);
  BIND_FIELD(time);
  BIND_FIELD(width);
  BIND_FIELD(endWidth);
  BIND_FIELD(color);
  BIND_FIELD(endColor);
  BIND_FIELD(blend);
}

REGISTER_COMPONENT(TrailRenderer);
