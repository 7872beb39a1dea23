// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "platform/engine/component.h"

class UILabel;

namespace Dialog {

// Flags of an open dialog; combine them with |.
enum Option {
  NONE = 0,
  CLOSE_PREV_DLG = 1,
  CLOSE_ALL_DLG = 2,
  STOP_TIME_SCAIL = 4,
  BLACK_MASK = 8,
  NO_MASK = 16,
};

constexpr Option operator|(Option a, Option b) {
  return static_cast<Option>(static_cast<int>(a) | static_cast<int>(b));
}

// A dialog's message. None leaves the template's own text.
struct Comment {
  Comment() = default;
  template <std::convertible_to<std::string_view> Text>
  Comment(const Text& message) : text(std::string_view(message)) {}

  std::optional<std::string> text;
};

}  // namespace Dialog

// What every dialog's root carries: it pops up, shows a message, reports the pressed button's name
// and closes. Closing never calls the callback.
class DialogBase : public Component {
 public:
  using DialogCallback = std::function<void(const std::string& buttonName)>;

  void SetDialog(int depth, std::string name, const Dialog::Comment& comment,
                 DialogCallback callback, Dialog::Option option);
  virtual void SetComment(const std::string& comment);
  virtual void Close(bool bAnimation);
  virtual void OnButtonClick(const std::string& buttonName);

  int DlgDepth() const { return depth_; }
  const std::string& DlgName() const { return name_; }
  bool IsClosing() const { return bCloseFlag_; }

  // Methods: Close(bool), OnButtonClick(name).
  void Bind(Binder& bind) override;

 protected:
  void Start() override;
  void ReleaseTime() const;

  DialogCallback dialogCallback_;
  Ref<UILabel> commentLabel_;
  int depth_ = 0;
  std::string name_;
  std::string comment_;
  Dialog::Option option_ = Dialog::NONE;
  bool bCloseFlag_ = false;

 private:
  void ShrinkAway();
  void OnCompleteCloseAnimaition();
};
