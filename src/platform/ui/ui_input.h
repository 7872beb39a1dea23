// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/event.h"
#include "platform/ui/ui_label.h"

struct InputEvent;

// A text field with IME composition and paste. A tap gives it the focus and a press elsewhere takes
// that away. It gives its object a tap area if there is none.
// Fields: label, placeholder, value, characterLimit, multiline, password, onChange, onSubmit.
class UIInput : public Component {
 public:
  const std::string& Value() const { return value_; }
  // Cut to the limit. A change runs onChange.
  void SetValue(std::string value);
  bool IsFocused() const;
  void SetFocused(bool focused);

  void Bind(Binder& bind) override;

  Ref<UILabel> label;            // a child with a size; its text is the field's to set
  Ref<SceneObject> placeholder;  // hidden while there is text or focus
  int characterLimit = 0;        // in UTF-16 units; 0 is any number
  bool multiline = false;
  bool password = false;
  Event onChange;  // passes the value
  Event onSubmit;  // on Return in a field of one line

 private:
  void OnCreate() override;
  void OnDisable() override { SetFocused(false); }
  void Update() override;
  void OnClick();
  void Handle(const InputEvent& event);
  void HandleKey(std::string_view key);
  void Replace(size_t from, size_t to, std::string_view text);
  std::u32string Accepted(std::string_view text) const;
  void MoveCaret(size_t to);
  void MoveCaretTo(Vec2 pointInLabel);

  void Show();
  std::u32string_view VisibleRun(std::u32string_view text, size_t caret);
  std::u32string_view VisibleLines(std::u32string_view text, size_t caret);
  // Where a caret before that character stands on the line's bottom, in the label's space.
  Vec2 PlaceBefore(size_t index) const;
  void ShowCaret();

  std::string value_;
  std::u32string composition_;
  size_t caret_ = 0;       // in characters
  size_t firstShown_ = 0;  // the text scrolls to keep the caret in view
  double caretMovedAt_ = 0;
  Ref<UIFill> caretMark_;
  Ref<UIFill> compositionMark_;
};
