// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialogs/dialog_base.h"
#include "framework/dialogs/open_shop.h"
#include "platform/engine/asset.h"

class ShopVideoItem;
class UIToggle;

// The shop: its tabs, the player's balances and the opening check of the three video offers.
// Open it with OpenShop.
class ShopDlg : public DialogBase {
 public:
  using Tab = ShopTab;

  void OpenTab(Tab tab);
  bool IsClosing() const { return bCloseFlag_; }
  void UpdateLabel();
  void OnPaymentLaw();
  void OnCommercialLaw();
  void OpenWebUrl(const std::string& title, const std::string& url);
  void Bind(Binder& bind) override;

 private:
  void Start() override;
  void Update() override;
  Task CheckVideos();

  std::vector<Ref<UIToggle>> tabBt_;
  std::vector<Ref<SceneObject>> tabOb_;
  Ref<UILabel> amountSealLabel_;
  Ref<UILabel> amountHeartLabel_;
  Ref<UILabel> amountCoinLabel_;
  TemplatePtr webViewerUIOrin_;
  std::vector<Ref<ShopVideoItem>> videoItems_;
  double timer_ = 0;
};
