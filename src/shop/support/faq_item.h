// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/component.h"

// Holds a question and its answer but leaves the decision to open to its owner: a tap only reports
// the index, and the owner then calls the open, close and move methods.
class UILabel;

// One question of the help list, with its answer folded away under it.
class FaqItem : public Component {
 public:
  using AcceptCallback = std::function<void(int index)>;

  void SetData(int faq_index, int id, const std::string& question, const std::string& answer,
               AcceptCallback callback);
  int FaqId() const { return faq_id; }

  // SetData must have run before a tap, since calling an empty std::function throws.
  void OnClickOpenContent() const { acceptCallback_(index); }
  void OpenContent() { faqContent->SetActive(true); }
  void CloseContent() { faqContent->SetActive(false); }
  bool isOpen() const { return faqContent->IsActive(); }
  // A negated move up, so equal heights cancel out exactly.
  void MoveDownToMakeSpace(int height) { MoveUpToRecoverSpace(-height); }
  void MoveUpToRecoverSpace(int height);

  void Bind(Binder& bind) override;

 private:
  int index = 0;
  int faq_id = 0;
  AcceptCallback acceptCallback_;
  Ref<UILabel> questionLabel;
  Ref<UILabel> answerLabel;
  Ref<SceneObject> faqContent;
};
