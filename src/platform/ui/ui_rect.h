// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "platform/render/visual.h"
#include "platform/ui/anchors.h"

// The rectangle that widgets and panels share.
// Fields: size, pivot, stretch, left, bottom, right, top (see anchors.h).
class UIRect : public Renderer {
 public:
  // The object's widget, or else its panel.
  static Ref<UIRect> On(const SceneObject& object);

  // A width or height set to 0 follows the content: the picture, the text, or a panel's screen.
  virtual Vec2 Size() const { return size_; }
  float Width() const { return Size().x; }
  float Height() const { return Size().y; }
  void SetSize(Vec2 size) { size_ = size; }
  void SetWidth(float width) { size_.x = width; }
  void SetHeight(float height) { size_.y = height; }
  Rect LocalBounds() const override;

  // Descendants inherit it.
  virtual float Alpha() const = 0;
  virtual void SetAlpha(float alpha) = 0;

  const EdgeAnchors& Anchors() const { return anchors_; }
  EdgeAnchors& EditAnchors();
  // Happens by itself on enabling and before drawing. The object is moved only when the anchored
  // place has changed, so a tween may move it in between.
  void UpdateAnchors();

  void Draw(Canvas&) override {}
  void Bind(Binder& bind) override;

  UISide pivot = UISide::center;

 protected:
  void OnEnable() override;
  Vec2 GivenSize() const { return size_; }
  // The given size, with the content's where none is given.
  Vec2 SizeOr(Vec2 content) const {
    return {size_.x > 0 ? size_.x : content.x, size_.y > 0 ? size_.y : content.y};
  }

 private:
  using Edges = std::array<std::optional<float>, 4>;

  void FollowAnchors();
  Edges AnchoredEdges() const;
  void PlaceAt(const Edges& edges);

  Vec2 size_{0};
  EdgeAnchors anchors_;
  Edges placedAt_;
  Vec2 placedSize_{0};
  bool followsAnchors_ = false;
  bool updatingAnchors_ = false;
};
