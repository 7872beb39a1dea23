// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/lobby/panel_manager.h"

#include <algorithm>

#include "platform/engine/binder.h"
#include "platform/engine/clog.h"
#include "platform/engine/resources.h"

namespace {

// Opens panels under the tagged interface object and keeps refs to them in opening order. A panel
// may also be destroyed elsewhere, so Panels filters out refs that have gone empty, and RemoveAll
// works from that filtered list.
constexpr char kInterfaceTag[] = "cameraUI";

}  // namespace

Ref<SceneObject> PanelManager::AddPanel(const TemplatePtr& panel) {
  const Ref<SceneObject> parent = Scene::FindByTag(kInterfaceTag);
  if (!parent) {
    CLog::Warning("No interface to open a panel on");
    return {};
  }
  const Ref<SceneObject> opened = Instantiate(panel, parent);
  panels_.push_back(opened);
  return opened;
}

Ref<SceneObject> PanelManager::AddPanel(std::string_view templateName) {
  return AddPanel(Resources().LoadTemplate(templateName));
}

void PanelManager::RemovePanel(const Ref<SceneObject>& panel) {
  std::erase(panels_, panel);
  if (panel) panel->Destroy();
}

void PanelManager::RemoveAll() {
  // Panels returns a copy, so the loop does not depend on panels_ staying unchanged while panels
  // are destroyed.
  for (const Ref<SceneObject>& panel : Panels()) panel->Destroy();
  panels_.clear();
}

std::vector<Ref<SceneObject>> PanelManager::Panels() const {
  std::vector<Ref<SceneObject>> open;
  std::ranges::copy_if(panels_, std::back_inserter(open),
                       [](const auto& each) { return bool(each); });
  return open;
}

REGISTER_COMPONENT(PanelManager);
