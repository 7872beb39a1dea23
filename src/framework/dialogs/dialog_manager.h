// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialogs/dialog_base.h"
#include "platform/engine/singleton.h"

// The stack of open dialogs. Each is the template "Dialog/" + its name, and they survive scene
// changes. A template on the layer "Alert" lies above the tutorial and the loading view.
class DialogManager : public Singleton<DialogManager> {
 public:
  // The dialog's root; empty when there is no such template.
  Ref<SceneObject> AddDialog(std::string_view dialogName, const Dialog::Comment& comment = {},
                             DialogBase::DialogCallback callback = {},
                             Dialog::Option option = Dialog::NONE);
  template <class T>
  Ref<T> AddDialog(std::string_view dialogName, const Dialog::Comment& comment = {},
                   DialogBase::DialogCallback callback = {}, Dialog::Option option = Dialog::NONE) {
    return AddDialog(dialogName, comment, std::move(callback), option)->template Get<T>();
  }

  // The deepest open dialog of that name.
  Ref<SceneObject> GetDialog(std::string_view dialogName) const;
  template <class T>
  Ref<T> GetDialog(std::string_view dialogName) const {
    const Ref<SceneObject> dialog = GetDialog(dialogName);
    return dialog ? dialog->Get<T>() : nullptr;
  }
  std::vector<Ref<SceneObject>> GetDialogs(std::string_view dialogName) const;
  // A closed dialog counts until it is destroyed.
  int GetDialogCount() const { return cameraTransform_->ChildCount(); }

  void CloseTopDialog(bool bAnimation);
  void CloseDialog(std::string_view dialogName, bool bAnimation);
  void CloseAll(bool bAnimation);

 private:
  void OnAwake() override;
  void LateUpdate() override;
  std::vector<Ref<DialogBase>> OpenDialogs() const;
  // How many steps of depth lie under the open dialogs, as they now are.
  int StepsAboveOpenDialogs() const;
  void RaiseAboveAlerts();

  int increaseDepth_ = 0;
  Ref<SceneObject> cameraTransform_;
  std::vector<Ref<SceneObject>> raised_;
};
