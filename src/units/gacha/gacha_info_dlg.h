// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialogs/dialog_base.h"

class GachaOddsSection;
class UISprite;

// The odds of all four kinds of banner, one below the other.
class GachaInfoDlg : public DialogBase {
 public:
  void Bind(Binder& bind) override;

 private:
  void Start() override;
  Task RequestOdds();
  void StackSections();

  Ref<GachaOddsSection> paiPremium11Content;
  Ref<GachaOddsSection> premium11Content;
  Ref<GachaOddsSection> premiumContent;
  Ref<GachaOddsSection> nomalContent;
  Ref<UISprite> noteContent;
};
