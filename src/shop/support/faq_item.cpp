// SPDX-License-Identifier: GPL-3.0-or-later
#include "shop/support/faq_item.h"

#include "platform/engine/binder.h"
#include "platform/ui/ui_label.h"

// Fills one help entry and shifts it up or down when an earlier one folds or unfolds.
void FaqItem::SetData(int faq_index, int id, const std::string& question, const std::string& answer,
                      AcceptCallback callback) {
  index = faq_index;
  faq_id = id;
  questionLabel->SetText(question);
  answerLabel->SetText(answer);
  acceptCallback_ = std::move(callback);
}

void FaqItem::MoveUpToRecoverSpace(int height) {
  // Adds to the current position, so shifts accumulate: 125 takes y from -300 to -175, and -125
  // takes it back.
  Owner().SetLocalPosition(Owner().LocalPosition() + Vec3(0, height, 0));
}

void FaqItem::Bind(Binder& bind) {
  BIND_FIELD(questionLabel);
  BIND_FIELD(answerLabel);
  BIND_FIELD(faqContent);
  BIND_METHOD(OnClickOpenContent);
}

REGISTER_COMPONENT(FaqItem);
