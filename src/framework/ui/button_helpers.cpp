// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/ui/button_helpers.h"

#include "framework/dialogs/dialog_manager.h"
#include "network/shared/string_message.h"
#include "platform/device/desktop.h"
#include "platform/engine/binder.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_center_on_child.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_panel.h"
#include "platform/ui/ui_play_sound.h"
#include "platform/ui/ui_scroll_view.h"
#include "platform/ui/ui_toggle.h"

namespace {

// Gives four small button components their click behaviour: paging a scroll view, silencing
// repeated taps, switching a toggle on and copying a label. ScrollArrowButton does the most:
// Update asks HasMoreToSee each frame and shows or hides the arrow, while OnClick moves the pager
// by one page. The others act only when clicked. Bind makes each OnClick known to the Binder.
constexpr float kQuietSeconds = 2;

}  // namespace

bool ScrollArrowButton::HasMoreToSee() const {
  const std::vector<Ref<SceneObject>> pages = grid_->Items();
  if (pages.empty()) return false;
  const Rect window = scrollView_->Panel().WorldBounds();
  // Where the window's middle lies from the outermost page in the arrow's direction.
  const SceneObject& outermost = *(dir == DIRECTION::RIGHT ? pages.back() : pages.front());
  const float middle = window.Center().x - outermost.Position().x;
  // The arrow shows while the outermost page's position lies outside the window. With a window 400
  // wide and the first page at 0, a middle of 400 exceeds 200 and the left arrow shows; at 100 it
  // does not.
  return (dir == DIRECTION::RIGHT ? std::abs(middle) : middle) > window.width / 2;
}

// Only on a change, so that whatever else fades or colours the arrow meanwhile keeps its say.
void ScrollArrowButton::Update() {
  const bool more = HasMoreToSee();
  const Ref<Collider> collider = Get<Collider>();
  // The collider's own state serves as the memory of what was last applied.
  if (collider->IsEnabled() == more) return;
  collider->SetEnabled(more);
  if (const Ref<UIButton> button = Get<UIButton>()) button->SetEnabled(more);
  Get<UIWidget>()->SetAlpha(more ? alphaValue_ : 0);
}

// A view already dragged past the page it has centred does not step on; nor does the last page.
void ScrollArrowButton::OnClick() {
  UICenterOnChild& pager = *grid_->Get<UICenterOnChild>();
  const std::vector<Ref<SceneObject>> pages = grid_->Items();
  const int centred = pager.CenteredIndex();
  const float position = scrollView_->Offset().x;
  if (dir == DIRECTION::RIGHT) {
    // The offset falls as the view moves right: three pages 400 wide put the last at -800, so at
    // -400 with page 1 centred a click goes on to page 2.
    const float lastPage = -grid_->cell.x * static_cast<float>(std::ssize(pages) - 1);
    if (position > lastPage && centred + 1 < std::ssize(pages)) pager.CenterOn(pages[centred + 1]);
  } else if (position < 0 && centred > 0) {
    pager.CenterOn(pages[centred - 1]);
  }
}

void ScrollArrowButton::Bind(Binder& bind) {
  BIND_FIELD(grid_);
  BIND_FIELD(scrollView_);
  BIND_FIELD(dir);
  BIND_FIELD(alphaValue_);
  BIND_METHOD(OnClick);
}

void AutoOnclickSoundDisableInterval::OnClick() {
  const Ref<UIPlaySound> sound = Get<UIPlaySound>();
  sound->SetEnabled(false);
  CallAfter(kQuietSeconds, "Enable", [sound] { sound->SetEnabled(true); });
}

void AutoOnclickSoundDisableInterval::Bind(Binder& bind) {
  BIND_METHOD(OnClick);
}

void ToggleButtonSetHelper::ForceClick() {
  // Sets rather than flips, so a click on a toggle that is on leaves it on.
  targetToggle->SetValue(true);
}

void ToggleButtonSetHelper::Bind(Binder& bind) {
  BIND_FIELD(targetToggle);
  BIND_METHOD(OnClick);
}

void UITextClipCopyButton::OnClick() {
  device::SetClipboard(targetUilabel->Text());
  DialogManager::Instance().AddDialog("DefaultOk", Define::StringMessage::CLIPBOARD_COPY_COMPLETE);
}

void UITextClipCopyButton::Bind(Binder& bind) {
  BIND_FIELD(targetUilabel);
  BIND_METHOD(OnClick);
}

REGISTER_COMPONENT(ScrollArrowButton);
REGISTER_COMPONENT(AutoOnclickSoundDisableInterval);
REGISTER_COMPONENT(ToggleButtonSetHelper);
REGISTER_COMPONENT(UITextClipCopyButton);
