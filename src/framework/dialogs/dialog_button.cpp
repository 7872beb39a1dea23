// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialogs/dialog_button.h"

#include "framework/dialogs/dialog_base.h"
#include "platform/engine/binder.h"

// Sends the button's name to the target dialog, or to the enclosing one if no target is set, and
// then closes it without animation if close_ is set.
void DialogButton::OnClick() {
  const Ref<DialogBase> dialog =
      targetDialog_ ? targetDialog_->Get<DialogBase>() : Owner().GetInParents<DialogBase>();
  dialog->OnButtonClick(buttonName_);
  // The callback has run by now and may have removed the dialog.
  if (close_ && dialog) dialog->Close(false);
}

void DialogButton::Bind(Binder& bind) {
  BIND_OPTIONAL(targetDialog_);
  BIND_FIELD(buttonName_);
  BIND_FIELD(close_);
  BIND_METHOD(OnClick);
}

REGISTER_COMPONENT(DialogButton);
