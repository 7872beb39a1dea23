// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/tutorial/guide_placement.h"

#include <glm/geometric.hpp>

#include "platform/engine/scene.h"
#include "platform/render/camera.h"
#include "platform/render/view.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_sprite.h"
#include "platform/ui/ui_toggle.h"

namespace GuidePlacement {
namespace {

constexpr float kStep = 6;         // between the places tried
constexpr float kSmaller = 0.75f;  // an arrow for a crowded place

// A side of the hole: the way out of it and the arrow's turn there. The arrow's picture points
// into the hole from the top side when it is not turned.
struct Side {
  Vec2 out;
  float rotation;
};
constexpr std::array kSides{Side{{0, 1}, 0}, Side{{0, -1}, 180}, Side{{1, 0}, -90},
                            Side{{-1, 0}, 90}};

bool Holds(const Rect& outer, const Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.Right() <= outer.Right() &&
         inner.Top() <= outer.Top();
}

// The art names its pictures of words "text…".
bool IsWords(const UISprite& sprite) {
  return sprite.SpriteName().find("text") != std::string::npos;
}

// Whether the object is something to press: a button, or a check box or tab.
bool IsControl(const SceneObject& object) {
  return object.Get<UIButton>() || object.Get<UIToggle>();
}

// What of a control the window shows, less what a list clips of it.
Rect Shown(const Seen<Collider>& seen) {
  const Rect box = seen.visual->WorldBounds().Intersection(seen.camera->View());
  return seen.clip ? box.Intersection(*seen.clip) : box;
}

// The boxes that the guide must leave readable: every label's, every picture of words', and every
// other control's, such as a row's bare "i" button below the control that the guide points at.
std::vector<Rect> Words(const SceneObject& guide) {
  std::vector<Rect> words;
  for (const Ref<UILabel>& label : Scene::FindAll<UILabel>()) {
    const SceneObject& owner = label->Owner();
    if (owner.IsActive() && !owner.IsWithin(guide) && !label->VisibleText().empty())
      words.push_back(label->PrintedBounds());
  }
  for (const Ref<UISprite>& sprite : Scene::FindAll<UISprite>()) {
    const SceneObject& owner = sprite->Owner();
    if (owner.IsActive() && !owner.IsWithin(guide) && IsWords(*sprite))
      words.push_back(UIRect::On(owner)->WorldBounds());
  }
  for (const Seen<Collider>& seen : SeenColliders()) {
    const SceneObject& owner = seen.visual->Owner();
    if (!owner.IsWithin(guide) && IsControl(owner) && !Shown(seen).IsEmpty())
      words.push_back(Shown(seen));
  }
  return words;
}

bool CoversWords(const Rect& swept, const Rect& opening, const std::vector<Rect>& words) {
  return std::ranges::any_of(
      words, [&](const Rect& box) { return box.Overlaps(swept) && !box.Overlaps(opening); });
}

bool IsClear(SceneObject& arrow, const ArrowPlace& place, const Rect& opening,
             const std::vector<Rect>& words) {
  const Rect swept = Sweep(arrow, place);
  return Holds(Window(arrow), swept) && !CoversWords(swept, opening, words);
}

// The places on one side, in the order in which they are tried.
std::vector<ArrowPlace> PlacesOn(const Side& side, Vec2 holeSize, float most) {
  const Vec2 along(side.out.y, side.out.x);
  const float reach = std::abs(glm::dot(along, holeSize)) / 2;
  const Vec2 edge = side.out * holeSize / 2.0f;
  std::vector<ArrowPlace> places;
  for (const float scale : {1.0f, kSmaller}) {
    for (float bounce = most; bounce >= 0; bounce -= kStep) {
      for (float shift = 0; shift <= reach; shift += kStep) {
        for (const float way : {-shift, shift}) {
          const Vec2 from = edge + along * way;
          places.push_back({from, from + side.out * bounce, side.rotation, scale});
        }
      }
    }
  }
  return places;
}

}  // namespace

Rect Window(const SceneObject& object) {
  return Camera::Showing(object)->View();
}

Rect InWindow(Rect hole, const SceneObject& parent) {
  const Rect window = parent.WorldToLocal() * Window(parent);
  const Vec2 frame = Vec2(kFrame) / Vec2(parent.WorldScale());
  const Rect inside{window.x + frame.x, window.y + frame.y, window.width - 2 * frame.x,
                    window.height - 2 * frame.y};
  const Rect shown = hole.Intersection(inside);
  return shown.IsEmpty() ? hole : shown;
}

Rect Sweep(SceneObject& arrow, const ArrowPlace& place) {
  const Vec3 position = arrow.LocalPosition();
  const Vec3 scale = arrow.LocalScale();
  const float rotation = arrow.Rotation();
  arrow.SetLocalScale(Vec3(place.scale, place.scale, 1));
  arrow.SetRotation(place.rotation);
  const auto pictureAt = [&](Vec2 at) {
    arrow.SetLocalPosition(at);
    return UIRect::On(*arrow.Children().front())->WorldBounds();
  };
  const Rect swept = pictureAt(place.from).Union(pictureAt(place.to));
  arrow.SetLocalPosition(position);
  arrow.SetLocalScale(scale);
  arrow.SetRotation(rotation);
  return swept;
}

bool IsClear(SceneObject& arrow, const ArrowPlace& place, const Rect& opening,
             const SceneObject& guide) {
  return IsClear(arrow, place, opening, Words(guide));
}

ArrowPlace ClearPlace(SceneObject& arrow, Vec2 holeSize, const Rect& opening,
                      const SceneObject& guide, float most) {
  const std::vector<Rect> words = Words(guide);
  for (const Side& side : kSides) {
    for (const ArrowPlace& place : PlacesOn(side, holeSize, most)) {
      if (IsClear(arrow, place, opening, words)) return place;
    }
  }
  const Vec2 edge(0, holeSize.y / 2);
  return {edge, edge + Vec2(0, most)};
}

}  // namespace GuidePlacement
