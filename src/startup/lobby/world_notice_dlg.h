// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/template.h"

// A ticker of world news across the home lobby: one line per text, which start to slide left a
// second after they are given, and come in again from the right once all have passed.
class WorldNoticeDlg : public Component {
 public:
  // With no texts the ticker stays hidden.
  void SetNotices(const std::vector<std::string>& texts);
  bool IsScrolling() const { return scrolling_; }

  void Bind(Binder& bind) override;

  float autoScrollSpeed = 10;  // units a second

 private:
  void Update() override;
  void AddLine(const std::string& text, float& left);

  TemplatePtr noticeItem_;  // a label
  Ref<SceneObject> view_;   // moves inside a clipping panel
  float windowWidth_ = 0;   // of that panel
  float linesWidth_ = 0;
  bool scrolling_ = false;
};
