// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/core/zeto_util.h"
#include "framework/player/user_info_manager.h"
#include "network/shared/define.h"
#include "platform/engine/binder.h"
#include "platform/engine/resources.h"
#include "platform/ui/ui_label.h"

// Shows a random tip while loading. Before any tips are known, the label keeps its own text.
class LoadingUnitInfoController : public Component {
 private:
  void OnCreate() override {
    const auto tipContentLabel =
        ZetoUtil::GetChildTransformResursive(Owner(), "tipContent")->Get<UILabel>();
    const std::string tip =
        UserInfoManager::Instance().RandomBothTip(Define::Constants::TIP_TYPE[1]);
    if (!tip.empty()) tipContentLabel->SetText(tip);
  }

  void OnDestroy() override { Resources().UnloadUnused(); }
};
REGISTER_COMPONENT(LoadingUnitInfoController);
