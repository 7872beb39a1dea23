// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/ui_input.h"

#include "platform/device/desktop.h"
#include "platform/engine/binder.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_time.h"
#include "platform/engine/input.h"
#include "platform/text/unicode.h"
#include "platform/ui/layout_pass.h"
#include "platform/ui/tap_area.h"
#include "platform/ui/ui_pointer.h"

namespace {

// Holds the text and caret of a field and turns input events into edits. Update hands events to
// Handle while the field has the focus, and typing, pasting and deleting all end in Replace, which
// filters, cuts to the limit, moves the caret and reports a change. Text still being composed
// stays in composition_, outside the value, until it is committed. Positions count decoded
// characters, not bytes.
constexpr char32_t kDelete = 0x7f;

// One holder is shared by all fields of a run, so at most one has the focus.
struct FocusedInput {
  Ref<UIInput> field;
};

}  // namespace

void UIInput::SetValue(std::string value) {
  Replace(0, DecodeUtf8(value_).size(), value);
}

bool UIInput::IsFocused() const {
  return PerRun<FocusedInput>().field == this;
}

void UIInput::SetFocused(bool focused) {
  if (focused == IsFocused()) return;
  Ref<UIInput>& holder = PerRun<FocusedInput>().field;
  // The old field empties this same holder through its own call, and the next line then fills it.
  if (focused && holder) holder->SetFocused(false);
  holder = focused ? this : nullptr;
  if (!focused) Input::SetTextEntryArea({});
  composition_.clear();
  MoveCaret(DecodeUtf8(value_).size());
}

void UIInput::OnCreate() {
  TapArea::Ensure(Owner());
  // What the player types must appear as it is, not be read as markup.
  label->markup = false;
  label->shrink = false;
  JoinLayout(*this, LayoutStep::kBars, [this] { Show(); });
}

void UIInput::OnClick() {
  if (!IsEnabled()) return;
  // The first tap only takes the focus, with the caret at the end; a later tap moves the caret to
  // the pointer.
  if (!IsFocused()) return SetFocused(true);
  MoveCaretTo(label->Owner().WorldToLocal() * UIPointer::WorldPosition(Owner()));
}

void UIInput::Update() {
  if (!IsFocused()) return;
  for (const InputEvent& event : Input::Events()) {
    // Asked again for each event, because an earlier one in the same frame may have taken the
    // focus away.
    if (IsFocused()) Handle(event);
  }
}

void UIInput::Handle(const InputEvent& event) {
  using Kind = InputEvent::Kind;
  if (event.kind == Kind::kPress && UIPointer::Pressed() != &Owner()) {
    // What is still being composed is on screen, so the player expects it to count.
    Replace(caret_, caret_, EncodeUtf8(composition_));
    SetFocused(false);
  } else if (event.kind == Kind::kComposition) {
    composition_ = Accepted(event.text);
  } else if (event.kind == Kind::kText) {
    composition_.clear();
    Replace(caret_, caret_, event.text);
  } else if (event.kind == Kind::kKeyDown && composition_.empty()) {
    HandleKey(event.text);
  }
}

void UIInput::HandleKey(std::string_view key) {
  const size_t length = DecodeUtf8(value_).size();
  // At the start this equals the caret, so Backspace replaces an empty range and changes nothing.
  const size_t before = caret_ > 0 ? caret_ - 1 : 0;
  const size_t after = std::min(caret_ + 1, length);
  const Vec2 lineUp(0, label->fontSize * label->lineHeight);
  const Vec2 lineMiddle = PlaceBefore(caret_) + Vec2(0, label->fontSize / 2);

  if (key == "Backspace") return Replace(before, caret_, "");
  if (key == "Delete") return Replace(caret_, after, "");
  if (key == "Ctrl+V") return Replace(caret_, caret_, device::Clipboard());
  if (key == "Left") return MoveCaret(before);
  if (key == "Right") return MoveCaret(after);
  if (key == "Home") return MoveCaret(0);
  if (key == "End") return MoveCaret(length);
  if (key == "Up") return MoveCaretTo(lineMiddle + lineUp);
  if (key == "Down") return MoveCaretTo(lineMiddle - lineUp);
  if (key != "Return") return;
  if (multiline) return Replace(caret_, caret_, "\n");
  // The focus goes first, so a handler of onSubmit may give it back.
  SetFocused(false);
  onSubmit.Run(value_);
}

void UIInput::Replace(size_t from, size_t to, std::string_view text) {
  const std::u32string old = DecodeUtf8(value_);
  const std::string head = EncodeUtf8(old.substr(0, from));
  const std::string tail = EncodeUtf8(old.substr(to));
  std::string added = EncodeUtf8(Accepted(text));
  if (characterLimit > 0) {
    // Only the new text is cut, never what is already there: with a limit of 10 and 8 units kept,
    // "abcd" adds "ab".
    added = Utf16Substring(added, 0, std::max(0, characterLimit - Utf16Length(head + tail)));
  }
  MoveCaret(from + DecodeUtf8(added).size());
  const std::string value = head + added + tail;
  // The handler gets the local copy, which stays valid even if it sets the field again.
  if (std::exchange(value_, value) != value) onChange.Run(value);
}

std::u32string UIInput::Accepted(std::string_view text) const {
  std::u32string characters = DecodeUtf8(text);
  std::erase_if(characters, [this](char32_t character) {
    // Carriage returns and tabs are dropped too, so a pasted "\r\n" leaves one line break in a
    // multiline field and none in a single-line one.
    return character == U'\n' ? !multiline : character < U' ' || character == kDelete;
  });
  return characters;
}

void UIInput::MoveCaret(size_t to) {
  caret_ = to;
  caretMovedAt_ = Time::RealNow();
}

void UIInput::Bind(Binder& bind) {
  BIND_FIELD(label);
  BIND_OPTIONAL(placeholder);
  bind.Optional("value", value_);
  BIND_FIELD(characterLimit);
  BIND_FIELD(multiline);
  BIND_FIELD(password);
  BIND_FIELD(onChange);
  BIND_FIELD(onSubmit);
  BIND_METHOD(OnClick);
}

REGISTER_COMPONENT(UIInput);
