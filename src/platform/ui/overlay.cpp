// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/overlay.h"

#include "platform/ui/ui_panel.h"

namespace {

// Above a screen's own inner panels.
constexpr int kDepthAboveScreen = 8;

}  // namespace

void RaiseAboveScreen(SceneObject& object) {
  // The surrounding panel is read before the object moves to the root, where that panel may no
  // longer be above it. Around depth 3 gives 11; no panel gives 8.
  const Ref<UIPanel> around = object.Parent()->GetInParents<UIPanel>();
  object.GetOrAdd<UIPanel>()->SetDepth((around ? around->Depth() : 0) + kDepthAboveScreen);
  object.SetLayer(object.Layer());

  Ref<SceneObject> root = object.Parent();
  while (root->Parent()) root = root->Parent();
  object.SetParentInPlace(root);
}
