// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/notice/notice_panel.h"

#include "platform/engine/binder.h"
#include "platform/ui/ui_sprite.h"
#include "platform/ui/ui_texture.h"
#include "platform/ui/ui_toggle.h"
#include "startup/notice/notice_manager.h"

namespace {

// Shows one notice at a time and reports the player's choice with the notice's id. ShowNotice
// replaces the picture, the buttons and the callback, so the same panel serves the whole queue.
constexpr char kNextCaption[] = "10_button_02_text";
constexpr char kCloseCaption[] = "10_button_03_text";

}  // namespace

void NoticePanel::ShowNotice(int id, PicturePtr image, bool bGoContent, NoticeCallback callback) {
  // A tick set for the notice before must not carry over to this one.
  checkNoSee_->SetValue(false);
  noticeId_ = id;
  noticeImage_->picture = std::move(image);
  noticeImage_->MakePixelPerfect();

  // The notice on show still counts, since it is removed only after closing: 1 means the last, 2
  // means another follows.
  const bool isLast = NoticeManager::Instance().GetNoticeCount() < 2;
  const Ref<UISprite> caption = closetButton_->FindChild("text")->Get<UISprite>();
  caption->SetSpriteName(isLast ? kCloseCaption : kNextCaption);
  caption->MakePixelPerfect();

  goContentButton_->SetActive(bGoContent);
  callback_ = std::move(callback);
  Owner().SetActive(true);
}

void NoticePanel::OnGo() {
  Report(false, "GoContent");
}

void NoticePanel::OnClose() {
  // Hidden before the report, since the callback may show the next notice on this same panel.
  Owner().SetActive(false);
  Report(checkNoSee_->Value(), "Close");
}

// Calls a copy, since the callback shows the next notice and so replaces itself.
void NoticePanel::Report(bool bNoSeeCheck, const std::string& eventMsg) const {
  if (const NoticeCallback callback = callback_) callback(noticeId_, bNoSeeCheck, eventMsg);
}

void NoticePanel::Bind(Binder& bind) {
  BIND_FIELD(goContentButton_);
  BIND_FIELD(closetButton_);
  BIND_FIELD(noticeImage_);
  BIND_FIELD(checkNoSee_);
  BIND_METHOD(OnGo);
  BIND_METHOD(OnClose);
}
REGISTER_COMPONENT(NoticePanel);
