// SPDX-License-Identifier: GPL-3.0-or-later
// Components that keep an element clear of a screen's notches and rounded corners.

#include "platform/device/device_info.h"
#include "platform/engine/binder.h"
#include "platform/engine/engine.h"
#include "platform/ui/ui_anchor.h"
#include "platform/ui/ui_widget.h"

// Moves its element's anchors inwards once, by the safe area's lower and left insets.
class SafeAreaAdjuster : public Component {
 public:
  void Bind(Binder& bind) override {
    BIND_FIELD(m_IsIgnoreTop);
    BIND_FIELD(m_IsIgnoreBottom);
    BIND_FIELD(m_IsIgnoreRight);
    BIND_FIELD(m_IsIgnoreLeft);
  }

 private:
  static constexpr float kReferenceHeight = 640;

  void OnCreate() override {
    const Rect safe = device::SafeArea();
    // A UIAnchor takes precedence: with one present, the edge anchors stay untouched.
    if (const auto anchor = Get<UIAnchor>()) return ShiftOffset(*anchor, safe.y);
    const Ref<UIRect> rect = UIRect::On(Owner());
    if (!rect) return;

    // Converts screen pixels to units of a 640-high layout: an inset of 90 pixels on a screen 1280
    // high becomes 45.
    const Vec2 inset = safe.Min() * kReferenceHeight / static_cast<float>(Screen::Height());
    EdgeAnchors& edges = rect->EditAnchors();
    ShiftEdges(edges.bottom, edges.top, std::trunc(inset.y), m_IsIgnoreBottom, m_IsIgnoreTop);
    ShiftEdges(edges.left, edges.right, std::trunc(inset.x), m_IsIgnoreLeft, m_IsIgnoreRight);
  }

  void ShiftOffset(UIAnchor& anchor, float inset) const {
    // 1 is a side along the top and 0 one along the bottom. A side at mid-height matches neither
    // and keeps its offset.
    const float height = FractionOf(anchor.side).y;
    if (height == 1 && !m_IsIgnoreTop) anchor.offset.y -= inset;
    if (height == 0 && !m_IsIgnoreBottom) anchor.offset.y += inset;
  }

  // Each edge moves away from the side of the screen that it hangs on.
  static void ShiftEdges(std::optional<EdgeAnchor>& low, std::optional<EdgeAnchor>& high,
                         float inset, bool ignoreLow, bool ignoreHigh) {
    const auto isOnASide = [](const EdgeAnchor& edge) {
      return edge.relative == 0 || edge.relative == 1;
    };
    // Both edges must exist and hang on a side of the screen. One edge at 0.5, for example, leaves
    // the whole pair as it is.
    if (!low || !high || !isOnASide(*low) || !isOnASide(*high)) return;
    if (low->relative > high->relative) return;
    // With an inset of 45, edges at 0 and 1 with offsets 10 and -10 become 55 and -55, so the
    // element shrinks. Two edges that both hang on 0 each gain 45, so it moves and keeps its size.
    for (EdgeAnchor* edge : {&*low, &*high}) {
      if (edge->relative == 0 && !ignoreLow) edge->absolute += inset;
      if (edge->relative == 1 && !ignoreHigh) edge->absolute -= inset;
    }
  }

  bool m_IsIgnoreTop = false;
  bool m_IsIgnoreBottom = false;
  bool m_IsIgnoreRight = false;
  bool m_IsIgnoreLeft = false;
};

// Keeps a stretched widget clear of a notch at either side, also when that changes sides.
class SafeAreaWidget : public Component {
 private:
  void OnCreate() override {
    mainWidget_ = Get<UIWidget>();
    const EdgeAnchors& edges = mainWidget_->Anchors();
    // A missing edge throws here, before Align can dereference it unchecked.
    defaultIndex_ = {edges.left.value().absolute, edges.right.value().absolute};
    mainWidget_->UpdateAnchors();
    // Widget units per screen pixel, read after the anchors are updated. A widget 1280 wide on a
    // screen of 2560 pixels gives 0.5, so a notch of 90 pixels takes 45 units.
    scalePixel_ = mainWidget_->Width() / static_cast<float>(Screen::Width());
  }

  void Update() override {
    const float leftPixels = std::trunc(device::SafeArea().x);
    const float rightPixels = Screen::Width() - std::trunc(device::SafeArea().Right());
    const float left = std::trunc(scalePixel_ * leftPixels);
    const float right = std::trunc(scalePixel_ * rightPixels);
    if (leftPixels > 0 && rightPixels > 0) {
      // Insets on both sides are added to the offsets as laid out: 10 and -10 with 45 on each side
      // become 55 and -55.
      Align(defaultIndex_ + Vec2(left, -right), false, false);
    } else if (leftPixels > 0 && isAlignLeft_) {
      // Here the inset replaces the left offset, and the right one returns to its laid-out value.
      // The flags then disarm this branch and arm the opposite one, so the offsets are written
      // once and not again until the notch is on the right.
      Align({left, defaultIndex_.y}, false, true);
    } else if (rightPixels > 0 && isAlignRight_) {
      Align({defaultIndex_.x, -right}, true, false);
    }
  }

  void Align(Vec2 offsets, bool watchLeft, bool watchRight) {
    mainWidget_->EditAnchors().left->absolute = offsets.x;
    mainWidget_->EditAnchors().right->absolute = offsets.y;
    isAlignLeft_ = watchLeft;
    isAlignRight_ = watchRight;
  }

  Ref<UIWidget> mainWidget_;
  Vec2 defaultIndex_{0};  // the left and right offsets as laid out
  float scalePixel_ = 1;
  bool isAlignLeft_ = true;
  bool isAlignRight_ = true;
};

REGISTER_COMPONENT(SafeAreaAdjuster);
REGISTER_COMPONENT(SafeAreaWidget);
