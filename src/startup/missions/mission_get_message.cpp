// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/missions/mission_get_message.h"

#include "platform/engine/binder.h"
#include "platform/ui/ui_panel.h"
#include "startup/missions/mission_rewards.h"

namespace {

constexpr int kLeastDepth = 70;

}  // namespace

void MissionGetMessage::Start() {
  DialogBase::Start();
  // Never lower than the stack put it, or it would lie under its own mask.
  Get<UIPanel>()->SetDepth(std::max(kLeastDepth, DlgDepth()));
}
REGISTER_COMPONENT(MissionGetMessage);

// The OK button of a reward's announcement.
class MissionGetBtn : public Component {
 public:
  void OnOkClick() { SettleMissionUnits(); }
  void Bind(Binder& bind) override { BIND_METHOD(OnOkClick); }
};
REGISTER_COMPONENT(MissionGetBtn);
