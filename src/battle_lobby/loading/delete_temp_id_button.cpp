// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialogs/dialog_manager.h"
#include "platform/engine/binder.h"
#include "platform/ui/ui_grid.h"

// For the level-design tool's list of temporary ids: removes its row after asking.
class DeleteTempIdButton : public Component {
 public:
  void OnClick() {
    DialogManager::Instance().AddDialog(
        "DefaultYesNo", "Delete?", WhileAlive(&DeleteTempIdButton::OnAnswer), Dialog::BLACK_MASK);
  }

  void Bind(Binder& bind) override {
    BIND_FIELD(row_);
    BIND_METHOD(OnClick);
  }

 private:
  void OnAnswer(const std::string& buttonId) {
    if (buttonId != "Yes") return;
    row_->Destroy();
    row_->GetInParents<UIGrid>()->Reposition();
  }

  Ref<SceneObject> row_;
};

REGISTER_COMPONENT(DeleteTempIdButton);
