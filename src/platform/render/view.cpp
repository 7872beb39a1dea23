// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/render/view.h"

#include "platform/engine/engine.h"
#include "platform/engine/report.h"
#include "platform/engine/scene.h"
#include "platform/render/canvas.h"

namespace {

// Puts the scene's renderers or colliders in drawing order, and uses that order to paint the frame
// and to find what lies under a point. Collector walks the tree once, passing an Inherited down by
// value, and gives each visual a SortKey; after sorting, it lists the visible entries camera by
// camera. DrawScene reads that list forwards and HitTest backwards, so what is painted last is
// touched first.
struct Place {
  int layer = 0;
  int order = 0;
  float nearness = 0;
  int sequence = 0;

  // Compares the members in the order they are declared, so moving one changes what is drawn on
  // top.
  auto operator<=>(const Place&) const = default;
};

struct SortKey {
  int groupDepth = 0;
  int groupSequence = 0;
  // In a flattened tree this is the tree's own place. Elsewhere it equals inner, which then
  // decides nothing.
  Place outer;
  Place inner;  // within a tree that is sorted as one piece

  auto operator<=>(const SortKey&) const = default;
};

// What a walk carries down the tree.
struct Inherited {
  DrawState state;
  const std::string* layer = nullptr;
  float z = 0;
  int groupSequence = 0;
  std::optional<Place> flattenedAt;
};

// Walks the scene once and puts every T in each camera's order.
template <class T>
class Collector {
 public:
  std::vector<Seen<T>> Collect() {
    for (const auto& root : Scene::Roots()) Visit(*root, {.layer = &root->Layer()});
    // Sorting the keys alone moves a fraction of the memory that sorting whole entries would.
    std::ranges::sort(order_, {}, &Ordered::key);

    std::vector<Seen<T>> seen;
    seen.reserve(order_.size());
    for (Camera* camera : Camera::All()) AddSeenBy(*camera, seen);
    return seen;
  }

 private:
  struct Entry {
    T* visual;
    const std::string* layer;
    float alpha;
    std::optional<Rect> clip;
    Affine world;
  };

  struct Ordered {
    SortKey key;
    std::uint32_t entry;
  };

  void AddSeenBy(Camera& camera, std::vector<Seen<T>>& seen) const {
    // Neighbours in the order mostly share the layer of one object, so it is looked up once for
    // them.
    const std::string* layer = nullptr;
    bool shown = false;
    for (const Ordered& ordered : order_) {
      const Entry& entry = entries_[ordered.entry];
      // Layers are compared by address: an equal name held by another object costs one more lookup
      // and changes nothing. The null start forces a lookup for the first entry.
      if (entry.layer != layer) shown = camera.Shows(*(layer = entry.layer));
      if (shown) seen.push_back({entry.visual, &camera, entry.alpha, entry.clip, entry.world});
    }
  }

  void Visit(const SceneObject& object, Inherited inherited) {
    if (!object.IsActive()) return;
    if (!object.OwnLayer().empty()) inherited.layer = &object.OwnLayer();
    inherited.z += object.LocalPosition().z;

    // One list serves the whole walk, so this object must be done with it before the loop over the
    // children, whose visits clear it.
    visuals_.clear();
    for (const auto& component : object.ComponentList()) {
      Visual* visual = component->AsVisual();
      if (visual && visual->IsActiveAndEnabled()) visuals_.push_back(visual);
    }
    for (const Visual* visual : visuals_) visual->Apply(inherited.state);
    if (inherited.state.hidden) return;
    EnterGroups(inherited);

    for (Visual* visual : visuals_) {
      if (T* wanted = As(*visual)) Add(*wanted, inherited);
    }
    for (const auto& child : object.ChildList()) Visit(*child, inherited);
  }

  void EnterGroups(Inherited& inherited) {
    // The flags are cleared as they are read, or each descendant would inherit them and start a
    // group of its own. A new group also leaves any flattened tree around it.
    if (std::exchange(inherited.state.startsGroup, false)) {
      inherited.groupSequence = ++sequence_;
      inherited.flattenedAt.reset();
    }
    // Within a group only the outermost flattening counts. Its place takes layer 0 and the
    // inherited order, not those of a renderer on the same object.
    if (std::exchange(inherited.state.flattens, false) && !inherited.flattenedAt) {
      inherited.flattenedAt = {0, inherited.state.order, -inherited.z, ++sequence_};
    }
  }

  void Add(T& visual, const Inherited& inherited) {
    const DrawState& state = inherited.state;
    Place place{0, state.order, -inherited.z, ++sequence_};
    if (const Renderer* renderer = RendererOf(visual)) {
      place.layer = renderer->SortingLayerRank();
      place.order += renderer->sortingOrder;
    }
    // Within one group, if flattenedAt has order 5, a renderer inside that tree on layer 3 still
    // sorts below an outside one on layer 0 with order 6, as outer is compared before inner.
    const SortKey key{state.groupDepth, inherited.groupSequence,
                      inherited.flattenedAt.value_or(place), place};
    order_.push_back({key, static_cast<std::uint32_t>(entries_.size())});
    entries_.push_back(
        {&visual, inherited.layer, state.alpha, state.clip, visual.Owner().LocalToWorld()});
  }

  static Renderer* As(Renderer*, Visual& visual) { return visual.AsRenderer(); }
  static Collider* As(Collider*, Visual& visual) { return dynamic_cast<Collider*>(&visual); }
  static T* As(Visual& visual) { return As(static_cast<T*>(nullptr), visual); }

  // A collider lies where its object is drawn.
  static const Renderer* RendererOf(const Renderer& renderer) { return &renderer; }
  static const Renderer* RendererOf(const Collider& area) { return area.Get<Renderer>().Get(); }

  std::vector<Entry> entries_;
  std::vector<Ordered> order_;
  std::vector<Visual*> visuals_;
  // Gives out each number once, so no two keys are equal and the sort has a single possible result
  // although it is not stable.
  int sequence_ = 0;
};

bool Covers(const Seen<Collider>& seen, Vec2 screenPoint) {
  const Vec2 point = seen.camera->ScreenToWorldPoint(screenPoint);
  if (seen.clip && !seen.clip->Contains(point)) return false;
  // The box also rules out a collider that is scaled to nothing.
  const Rect box = seen.visual->WorldBounds();
  if (box.IsEmpty() || !box.Contains(point)) return false;
  return seen.visual->ContainsLocal(seen.visual->Owner().WorldToLocal() * point);
}

void Aim(Canvas& canvas, const Camera& camera) {
  canvas.worldToScreen = camera.WorldToScreen();
  canvas.localToScreen = canvas.worldToScreen;
  // Otherwise the background fill would take the alpha and clip of the last renderer drawn for the
  // camera before.
  canvas.alpha = 1;
  canvas.clip.reset();
}

void DrawOne(Canvas& canvas, const Seen<Renderer>& seen) {
  if (seen.alpha <= 0 || (seen.clip && seen.clip->IsEmpty())) return;
  canvas.localToScreen = canvas.worldToScreen * seen.world;
  canvas.alpha = seen.alpha;
  canvas.clip = seen.clip ? std::optional(canvas.worldToScreen * *seen.clip) : std::nullopt;
  Guarded(*seen.visual, [&] { seen.visual->Draw(canvas); });
}

}  // namespace

template <class T>
Rect Seen<T>::ScreenBounds() const {
  const Rect box = visual->WorldBounds().Intersection(camera->View());
  return camera->WorldToScreen() * (clip ? box.Intersection(*clip) : box);
}

// The body of ScreenBounds is not in the header, so each type that other files use it with needs a
// line here.
template struct Seen<Renderer>;
template struct Seen<Collider>;

std::vector<Seen<Renderer>> SeenRenderers() {
  return Collector<Renderer>().Collect();
}

std::vector<Seen<Collider>> SeenColliders() {
  return Collector<Collider>().Collect();
}

std::vector<Seen<Collider>> HitTest(Vec2 screenPoint) {
  const std::vector<Seen<Collider>> colliders = SeenColliders();
  std::vector<Seen<Collider>> hits;
  for (const Seen<Collider>& seen : colliders | std::views::reverse) {
    if (!Covers(seen, screenPoint)) continue;
    hits.push_back(seen);
    // The collider that blocks is itself a hit: with a pass-through one above two that block, the
    // upper two are returned.
    if (!seen.visual->passThrough) break;
  }
  return hits;
}

void DrawScene(Canvas& canvas) {
  const std::vector<Seen<Renderer>> renderers = SeenRenderers();
  auto next = renderers.begin();
  for (const Camera* camera : Camera::All()) {
    Aim(canvas, *camera);
    if (camera->background) canvas.Fill(camera->View(), *camera->background);
    // The iterator never goes back, so this relies on the list being in blocks that follow
    // Camera::All(). A camera that sees nothing leaves it where it is.
    for (; next != renderers.end() && next->camera == camera; ++next) DrawOne(canvas, *next);
  }
}
