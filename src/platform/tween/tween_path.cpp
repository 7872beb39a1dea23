// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tween/tween_path.h"

#include "platform/engine/binder.h"
#include "platform/engine/scene.h"

namespace {

// Past either end the path runs straight on, or round again when it is closed.
Vec3 ControlPoint(std::span<const Vec3> nodes, int index) {
  const int last = static_cast<int>(nodes.size()) - 1;
  const bool closed = nodes.front() == nodes.back();
  // A closed path repeats its first node as its last, so the neighbour before the start is the
  // last but one. An open path mirrors the second node: nodes at 0 and 3 give -3. Both need at
  // least two nodes.
  if (index < 0) return closed ? nodes[last - 1] : 2.0f * nodes[0] - nodes[1];
  if (index > last) return closed ? nodes[1] : 2.0f * nodes[last] - nodes[last - 1];
  return nodes[index];
}

}  // namespace

Vec3 PointOnPath(std::span<const Vec3> nodes, float fraction) {
  if (nodes.empty()) throw std::invalid_argument("the path has no nodes");
  if (nodes.size() == 1 || fraction >= 1) return nodes.back();
  // Written as a negation so that NaN also lands on the first node.
  if (!(fraction > 0)) return nodes.front();

  const int segments = static_cast<int>(nodes.size()) - 1;
  const float along = fraction * static_cast<float>(segments);
  // With 5 nodes a fraction of 0.6 gives 2.4, which is segment 2 with u = 0.4. The limit matters
  // when a fraction just below 1 rounds up to the segment count, which would read past the last
  // node.
  const int segment = std::min(static_cast<int>(along), segments - 1);
  const float u = along - static_cast<float>(segment);

  // A Catmull-Rom segment from b to c.
  const Vec3 a = ControlPoint(nodes, segment - 1);
  const Vec3 b = nodes[segment];
  const Vec3 c = nodes[segment + 1];
  const Vec3 d = ControlPoint(nodes, segment + 2);
  const Vec3 cubic = -a + 3.0f * b - 3.0f * c + d;
  const Vec3 square = 2.0f * a - 5.0f * b + 4.0f * c - d;
  // At u = 0 this is b and at u = 1 it is c, so neighbouring segments meet exactly on the nodes.
  return b + 0.5f * u * ((cubic * u + square) * u + c - a);
}

void PutOnPath(SceneObject& object, std::span<const Vec3> nodes, float fraction) {
  object.SetPosition(PointOnPath(nodes, fraction));
}

std::vector<Vec3> TweenPath::Find(std::string_view name) {
  for (const auto& root : Scene::Roots()) {
    for (const Ref<TweenPath>& path : root->GetAllInChildren<TweenPath>(true)) {
      // The first match in the order of the roots wins when several paths share a name.
      if (path->pathName == name) return path->WorldNodes();
    }
  }
  return {};
}

std::vector<Vec3> TweenPath::WorldNodes() const {
  std::vector<Vec3> world;
  for (const Vec3& node : nodes) {
    // Only x and y go through the object's transform. The node's z is added to the object's depth
    // as it is, without scaling.
    world.emplace_back(Owner().LocalToWorld() * Vec2(node), Owner().Position().z + node.z);
  }
  return world;
}

void TweenPath::Bind(Binder& bind) {
  BIND_FIELD(pathName);
  BIND_FIELD(nodes);
}

REGISTER_COMPONENT(TweenPath);
