#pragma once

#include "platform/engine/event.h"
#include "platform/ui/ui_label.h"

struct InputEvent;

// A text field with IME composition and paste. A tap gives it the focus and a press elsewhere takes
// that away. It gives its object a tap area if there is none.
// Fields: label, placeholder, value, characterLimit, multiline, password, onChange, onSubmit.
class UIInput : public Renderer {
 public:
  const std::string& Value() const { return value_; }
  // Cut to the limit. A change runs onChange.
  void SetValue(std::string value);
  bool IsFocused() const;
  void SetFocused(bool focused);

  void Draw(Canvas& canvas) override;
  void Bind(Binder& bind) override;

  Ref<UILabel> label;            // a child with a size; its text is the field's to set
  Ref<SceneObject> placeholder;  // hidden while there is text or focus
  int characterLimit = 0;        // 0 is any number
  bool multiline = false;
  bool password = false;
  Event onChange;  // passes the value
  Event onSubmit;  // on Return in a field of one line

 private:
  void OnCreate() override;
  void OnDisable() override;
  void Update() override;
  void OnPress(bool pressed);
  void Handle(const InputEvent& event);
  void HandleKey(std::string_view key);
  void Replace(size_t from, size_t to, std::string_view text);
  std::u32string Accepted(std::string_view text) const;
  void Show();
  Rect CaretBox(size_t index) const;

  std::string value_;
  std::u32string composition_;
  size_t caret_ = 0;       // in characters
  size_t firstShown_ = 0;  // the text scrolls to keep the caret in view
  double caretMovedAt_ = 0;
};
