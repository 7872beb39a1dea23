// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>

#include "platform/engine/asset.h"
#include "platform/engine/component.h"

class UITexture;
class UIToggle;

// Shows one notice, with its link and the box that hides it for today.
class NoticePanel : public Component {
 public:
  // The event is "GoContent" or "Close".
  using NoticeCallback = std::function<void(int id, bool bNoSeeCheck, const std::string& eventMsg)>;

  void ShowNotice(int id, PicturePtr image, bool bGoContent, NoticeCallback callback);
  void OnGo();
  void OnClose();

  void Bind(Binder& bind) override;

 private:
  void Report(bool bNoSeeCheck, const std::string& eventMsg) const;

  Ref<SceneObject> goContentButton_;
  Ref<SceneObject> closetButton_;
  Ref<UITexture> noticeImage_;
  Ref<UIToggle> checkNoSee_;
  NoticeCallback callback_;
  int noticeId_ = 0;
};
