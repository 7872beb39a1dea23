// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/component.h"

class UILabel;
class UISprite;
namespace rows {
struct News;
}

// Shows a single notice whole, and so marks it as read.
class DetailNews : public Component {
 public:
  void OpenNews(const rows::News& news);

  void Bind(Binder& bind) override;

 private:
  Ref<UILabel> titleLabel_;
  Ref<UILabel> titleContent_;
  Ref<UILabel> titleDate_;
  Ref<UISprite> newsMark_;
};
