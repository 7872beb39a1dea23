// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/layout_pass.h"

#include "platform/engine/component.h"
#include "platform/engine/engine.h"
#include "platform/engine/report.h"
#include "platform/engine/system.h"

namespace {

// Calls the layout functions of components, sorted by step and then by depth in the scene.
// JoinLayout puts members among the newcomers, and LayOutWidgets merges them before its loop. A
// component that joins during a pass therefore does not disturb the list being walked and has its
// first turn in the next pass.
struct LayoutMember {
  Ref<Component> component;
  std::pair<LayoutStep, int> turn;
  std::function<void()> call;
};

struct LayoutMembers {
  std::vector<LayoutMember> ordered;
  std::vector<LayoutMember> newcomers;
};

int AncestorCount(const SceneObject& object) {
  return object.Parent() ? 1 + AncestorCount(*object.Parent()) : 0;
}

void LayOutWidgets() {
  auto& [ordered, newcomers] = PerRun<LayoutMembers>();
  if (!newcomers.empty()) {
    std::ranges::move(std::exchange(newcomers, {}), std::back_inserter(ordered));
    std::ranges::stable_sort(ordered, {}, &LayoutMember::turn);
  }
  std::erase_if(ordered, [](const LayoutMember& member) { return !member.component; });
  for (const LayoutMember& member : ordered) {
    const Component* component = member.component.Get();
    // Checked again here, since an earlier call in this pass may have removed or disabled the
    // component.
    if (component && component->IsActiveAndEnabled()) Guarded(*component, member.call);
  }
}

REGISTER_SYSTEM(Phase::kLayout, LayOutWidgets);

}  // namespace

void JoinLayout(Component& component, LayoutStep step, std::function<void()> call) {
  // The depth is taken once, at joining.
  PerRun<LayoutMembers>().newcomers.push_back(
      {component, {step, AncestorCount(component.Owner())}, std::move(call)});
}
