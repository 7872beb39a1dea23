// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/singleton.h"
#include "platform/engine/template.h"

// Opens whole-screen panels over the scene's interface, under the object tagged "cameraUI", and
// takes them away again. It lives with its scene, so a scene change takes its panels too.
class PanelManager : public Singleton<PanelManager> {
 public:
  // Nothing opens when the scene has no interface.
  Ref<SceneObject> AddPanel(const TemplatePtr& panel);
  Ref<SceneObject> AddPanel(std::string_view templateName);
  void RemovePanel(const Ref<SceneObject>& panel);
  void RemoveAll();
  // The panels still open, in the order they were opened.
  std::vector<Ref<SceneObject>> Panels() const;

 private:
  std::vector<Ref<SceneObject>> panels_;
};
