// SPDX-License-Identifier: GPL-3.0-or-later
// Components that hold their element's depth or layer in place.

#include "platform/engine/binder.h"
#include "platform/ui/ui_panel.h"
#include "platform/ui/ui_widget.h"

// Keeps a dialog well above its own mask.
class FixMaskDepth : public Component {
  void Start() override { Update(); }

  void Update() override {
    UIPanel& panel = *Get<UIPanel>();
    panel.SetDepth(std::max(panel.Depth(), kLowestDepth));
    const Ref<SceneObject> mask = Owner().FindChild("Mask(Clone)");
    if (!mask) return;
    mask->Get<UIPanel>()->SetDepth(0);
    mask->FindChild("Mask")->Get<UIWidget>()->depth = -1;
  }

  static constexpr int kLowestDepth = 15;
};

// Puts a scroll view just above the panel around it.
class FixScrollViewDepth : public Component {
 public:
  void Bind(Binder& bind) override {
    BIND_FIELD(parentPanel);
    BIND_FIELD(scrollViewPanel);
  }

 private:
  void Start() override { scrollViewPanel->SetDepth(parentPanel->Depth() + 1); }

  Ref<UIPanel> parentPanel;
  Ref<UIPanel> scrollViewPanel;
};

// Puts its element and that one's children back on the layer that it started on.
class LayerFixForWidgets : public Component {
  void Start() override { originalLayer = Owner().Layer(); }

  void Update() override {
    if (Owner().Layer() == originalLayer) return;
    Owner().SetLayer(originalLayer);
    for (const auto& child : Owner().ChildList()) child->SetLayer(originalLayer);
  }

  std::string originalLayer;
};

REGISTER_COMPONENT(FixMaskDepth);
REGISTER_COMPONENT(FixScrollViewDepth);
REGISTER_COMPONENT(LayerFixForWidgets);
