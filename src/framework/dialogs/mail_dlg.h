// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialogs/dialog_base.h"

struct Answer;

// Shows a mail of the gift box, and deletes it on request.
class MailDlg : public DialogBase {
 public:
  void SetData(std::int64_t id, const std::string& title, const std::string& body);
  void OnDelete();
  void Bind(Binder& bind) override;

  std::function<void(std::int64_t giftId)> OnDeleteCallback_;

 private:
  void OnConfirm(const std::string& buttonName);
  void OnDeleted(const Answer& answer);

  Ref<UILabel> titleLabel_;
  Ref<UILabel> bodyLabel_;
  std::int64_t giftId_ = 0;
};
