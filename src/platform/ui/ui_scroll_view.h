// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/render/collider.h"
#include "platform/ui/ui_grid.h"

class UICenterOnChild;
class UIPanel;
class UIScrollBar;

// Scrolls its children within the UIPanel of its object, which it makes clip. A drag or the wheel
// anywhere inside moves it. It scrolls by moving its own object, so a background or a bar belongs
// beside it. Until something moves it, it keeps its content at the start.
// Fields: movement, bar, hideIdleBar, padding, draggable. Methods: ResetPosition.
class UIScrollView : public Collider {
 public:
  // For the pointer: a press stops the views around it, and one of them takes its drag.
  static void StopMomentumAround(const SceneObject& pressed);
  static void OfferDrag(const SceneObject& pressed);

  UIPanel& Panel() const;

  // How far the content has moved: x falls as it goes left, y rises as it goes up.
  Vec2 Offset() const;
  void SetOffset(Vec2 offset);
  void MoveBy(Vec2 delta);
  void GlideTo(Vec2 offset);
  // Back to the top or the left, also for content that is only laid out later.
  void ResetPosition();
  // From 0 at the start to 1 at the end.
  float Fraction() const;
  void SetFraction(float fraction);
  // As the wheel does: positive steps go towards the start.
  void Scroll(float steps);

  // Whether there is more content than fits.
  bool CanMove() const;
  bool IsDragging() const { return dragging_; }
  bool IsMoving() const { return dragging_ || velocity_ != 0 || glideTarget_; }
  // In the object's space.
  std::optional<Rect> ContentBounds() const;

  Rect LocalBounds() const override;
  void Bind(Binder& bind) override;

  UIAxis movement = UIAxis::vertical;
  Ref<UIScrollBar> bar;     // may be changed or cleared at any time
  bool hideIdleBar = true;  // the bar's widget is clear while everything fits
  float padding = 0;        // before and after the content
  bool draggable = true;

 private:
  friend class UICenterOnChild;

  // Progress is the offset along the movement, signed so that it grows towards the end.
  struct Range {
    float Clamp(float progress) const { return std::clamp(progress, start, end); }
    float Length() const { return end - start; }
    float FractionAt(float progress) const {
      return Length() > 0 ? Clamp01((progress - start) / Length()) : 0;
    }

    float start = 0;
    float end = 0;
  };

  void OnCreate() override;
  void OnDisable() override;
  void OnDrag(Vec2 screenDelta);
  void OnDragEnd();
  void OnScroll(float steps);

  // Grows towards the end of the content.
  float Along(Vec2 point) const;
  Range Extent(Rect rect) const;
  Rect Window() const;
  void Place(Vec2 offset);
  float Progress() const;
  void SetProgress(float progress);
  float ProgressCentring(const SceneObject& item) const;
  Range Limits() const;
  Ref<UICenterOnChild> Centring() const;
  void Stop();
  void LeaveStart();
  bool TakesDrags() const;
  void BeginDrag();
  void Advance();
  void TrackVelocity(float seconds);
  void Glide(Range limits, float seconds);
  void Coast(Range limits, float seconds);
  void FollowBar();
  void ShowOnBar(Range limits);

  bool atStart_ = true;
  bool dragging_ = false;
  float dragProgress_ = 0;
  float lastProgress_ = 0;
  float velocity_ = 0;
  float wheelSteps_ = 0;
  std::optional<float> glideTarget_;
  Ref<UIScrollBar> shownBar_;
  float shownBarValue_ = 0;
  Ref<UICenterOnChild> centring_;
};
