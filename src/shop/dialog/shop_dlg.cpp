// SPDX-License-Identifier: GPL-3.0-or-later
#include "shop/dialog/shop_dlg.h"

#include "framework/core/screen_hooks.h"
#include "framework/dialogs/dialog_manager.h"
#include "framework/player/user_info_manager.h"
#include "framework/services/web_view_ui.h"
#include "network/client/network_processer.h"
#include "network/records/api_command.h"
#include "network/records/master_records.h"
#include "network/records/player_records.h"
#include "platform/engine/binder.h"
#include "platform/engine/game_time.h"
#include "platform/engine/template.h"
#include "platform/text/format.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_toggle.h"
#include "rules/content/system_function.h"
#include "rules/player/player_function.h"
#include "shop/videos/shop_video_item.h"

namespace {

// Runs the shop's frame: the tabs, the balances above them and the links to the legal texts. The
// balances are copied from the shared profile about ten times a second, so a change made there by
// any page shows up without a call. Once at the start the video stamps and the server's time are
// fetched, and the video offers are set up from them. Other screens reach the shop through the
// hook installed at the end.
constexpr double kRefreshSeconds = 0.1;

}  // namespace

void ShopDlg::Start() {
  DialogBase::Start();
  UpdateLabel();
  StartTask(CheckVideos());
}

// The requests run one after the other, and if either fails the video offers are not initialised.
// Both run without the loading display, so the shop can be used meanwhile.
Task ShopDlg::CheckVideos() {
  // The rule puts the stamps into the profile, where the offers read them.
  const auto stamps = co_await NetworkProcesser::Request<APIVideoCooldownRes>(
      APICommand::PLAYER_VIDEO_COOLDOWN, APIVideoCooldownReq{},
      PlayerFunction::player_video_cooldown, {.showLoading = false});
  if (!stamps) co_return;
  const auto time = co_await NetworkProcesser::Request<APIServerTimeRes>(
      APICommand::SERVER_TIME, APIServerTimeReq{}, SystemFunction::server_time,
      {.showLoading = false});
  if (!time) co_return;

  const DateTime now = time->field.at(0).ToUtc();
  UserInfoManager::Instance().shopTimeStamp_ = now;
  // All offers get the same reading of the clock.
  for (const Ref<ShopVideoItem>& item : videoItems_) item->Init(now);
}

// The enum's value is the index into both lists, so toggles and pages must be bound in the order
// of ShopTab. All pages are hidden first because the open one is not remembered.
void ShopDlg::OpenTab(Tab tab) {
  const auto index = static_cast<size_t>(tab);
  for (const Ref<SceneObject>& page : tabOb_) page->SetActive(false);
  tabBt_.at(index)->SetValue(true);
  tabOb_.at(index)->SetActive(true);
}

void ShopDlg::Update() {
  if (Time::Now() - timer_ <= kRefreshSeconds) return;
  timer_ = Time::Now();
  UpdateLabel();
}

// Also called by the exchange pages after a purchase, to show the new balance without waiting for
// the next refresh.
void ShopDlg::UpdateLabel() {
  const UserInfoManager& user = UserInfoManager::Instance();
  amountHeartLabel_->SetText(std::to_string(user.Heart));
  amountSealLabel_->SetText(GroupDigits(user.TotalSeal()));
  amountCoinLabel_->SetText(GroupDigits(user.TotalCoin()));
}

void ShopDlg::OnPaymentLaw() {
  DialogManager::Instance().AddDialog("PaymentLawDlg", "", {}, Dialog::BLACK_MASK);
}

void ShopDlg::OnCommercialLaw() {
  DialogManager::Instance().AddDialog("CommercialLawDlg", "", {}, Dialog::BLACK_MASK);
}

void ShopDlg::OpenWebUrl(const std::string& title, const std::string& url) {
  const Ref<WebViewUI> viewer = WebViewUI::Open(webViewerUIOrin_, Owner());
  viewer->SetTitle(title);
  viewer->SetUrl(url);
}

void ShopDlg::Bind(Binder& bind) {
  DialogBase::Bind(bind);
  BIND_FIELD(tabBt_);
  BIND_FIELD(tabOb_);
  BIND_FIELD(amountSealLabel_);
  BIND_FIELD(amountHeartLabel_);
  BIND_FIELD(amountCoinLabel_);
  BIND_FIELD(webViewerUIOrin_);
  BIND_FIELD(videoItems_);
  BIND_METHOD(OnPaymentLaw);
  BIND_METHOD(OnCommercialLaw);
}

REGISTER_COMPONENT(ShopDlg);

// Lets a screen open the shop without knowing ShopDlg.
INSTALL_HOOKS(Shop) {
  ScreenHooks::Get().openShop.Install(
      [](ShopTab tab, DialogBase::DialogCallback callback, Dialog::Option option) {
        DialogManager& dialogs = DialogManager::Instance();
        Ref<ShopDlg> shop = dialogs.GetDialog<ShopDlg>("ShopDlg");
        // A shop that is already open is reused and just changes its tab; the callback and option
        // of this call are then dropped. One that is closing cannot be reused, so a new one is
        // added.
        if (!shop || shop->IsClosing()) {
          shop = dialogs.AddDialog<ShopDlg>("ShopDlg", {}, std::move(callback), option);
        }
        shop->OpenTab(tab);
      });
}
