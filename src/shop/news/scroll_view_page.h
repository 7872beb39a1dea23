// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>

#include "platform/engine/component.h"
#include "platform/engine/template.h"

// Turns a list of notices into titles and remembers which one is open, so that opening another can
// close it first and move the scroll bar to the new one.
class UIScrollView;
namespace rows {
struct News;
}

// One page of notices, of which at most one is unfolded.
class ScrollViewPage : public Component {
 public:
  void InitScrollViewSlide(std::span<const rows::News> newsList, int layer);
  UIScrollView& View() const { return *scrollView_; }

  void Bind(Binder& bind) override;

 private:
  static constexpr float indent_ = 0.2f;
  static constexpr float offSet_ = 1.02f;
  static constexpr float kCenterDelay = 0.02f;

  void ResetGrid();
  void OnOpenNews(Ref<SceneObject> childTransform);
  void OnCloseNews();
  void DelayCenterOn();

  TemplatePtr newsTitlePrefab_;
  TemplatePtr newsTitleAttachedImagePrefab_;
  Ref<SceneObject> newsTitleGrid_;
  Ref<UIScrollView> scrollView_;
  // Null while no title is open.
  Ref<SceneObject> openChildTrans_;
  // The number of titles, held as a float so that the division in DelayCenterOn keeps its
  // fraction.
  float sumTitleSize_ = 0;
  float openTitle_ = 0;
};
