// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/lobby/world_notice_dlg.h"

#include "platform/engine/binder.h"
#include "platform/engine/game_time.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_panel.h"

namespace {

// Lays the notices out in one row and slides the whole row by moving view_, not the single lines.
// SetNotices rebuilds the row and measures it, and Update moves it once the delay has passed.
constexpr float kScrollDelay = 1;
constexpr float kLineGap = 80;

}  // namespace

void WorldNoticeDlg::SetNotices(const std::vector<std::string>& texts) {
  // A start still pending from earlier notices would set the new row moving too soon.
  CancelTimedCalls();
  scrolling_ = false;
  view_->DestroyChildren();
  Owner().SetActive(!texts.empty());
  if (texts.empty()) return;

  windowWidth_ = view_->Parent()->Get<UIPanel>()->Size().x;
  float left = -windowWidth_ / 2;
  for (const std::string& text : texts) AddLine(text, left);
  // With a window of 600 and lines of 200 and 100, left runs from -300 to -20 to 160, so the row
  // measures 460, including the gap after the last line.
  linesWidth_ = left + windowWidth_ / 2;
  view_->SetLocalPosition(Vec2{0, 0});
  CallAfter(kScrollDelay, "StartScroll", [this] { scrolling_ = true; });
}

void WorldNoticeDlg::AddLine(const std::string& text, float& left) {
  const Ref<SceneObject> line = Instantiate(noticeItem_, view_);
  const Ref<UILabel> label = line->Get<UILabel>();
  label->SetText(text);
  const float width = label->PrintedSize().x;
  // The position is the line's centre, hence half its width is added to the left edge.
  line->SetLocalPosition(Vec2{left + width / 2, 0});
  left += width + kLineGap;
}

void WorldNoticeDlg::Update() {
  if (!scrolling_) return;
  Vec3 at = view_->LocalPosition();
  at.x -= autoScrollSpeed * Time::Delta();
  // Once the last line has left on the left, the first comes in again on the right.
  if (at.x < -linesWidth_) at.x = windowWidth_;
  view_->SetLocalPosition(at);
}

void WorldNoticeDlg::Bind(Binder& bind) {
  BIND_FIELD(noticeItem_);
  BIND_FIELD(view_);
  BIND_FIELD(autoScrollSpeed);
}

REGISTER_COMPONENT(WorldNoticeDlg);
