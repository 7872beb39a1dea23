// SPDX-License-Identifier: GPL-3.0-or-later
#include "shop/news/detail_news.h"

#include "framework/player/new_mark_manager.h"
#include "network/models/news_models.h"
#include "platform/engine/binder.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_sprite.h"

// Shows one notice and records it as seen in the shared news marks. The mark is looked up before
// IdentifyData records the code, so a new notice still carries its mark while it is first shown.
void DetailNews::OpenNews(const rows::News& news) {
  NewInfo& marks = NewMarks(NewMarkManager::NEWS);
  newsMark_->SetAlpha(marks.IsNewById(news.code) ? 1 : 0);
  marks.IdentifyData(news.code);
  titleLabel_->SetText(news.title);
  titleContent_->SetText(news.desc);
  // The date shown is the end of the notice, not its start.
  titleDate_->SetText(news.end_at);
}

void DetailNews::Bind(Binder& bind) {
  BIND_FIELD(titleLabel_);
  BIND_FIELD(titleContent_);
  BIND_FIELD(titleDate_);
  BIND_FIELD(newsMark_);
}

REGISTER_COMPONENT(DetailNews);
