// SPDX-License-Identifier: GPL-3.0-or-later
#include "shop/booster/booster_shop_dlg.h"

#include "framework/catalogue/sc_comm_valuse.h"
#include "framework/dialogs/dialog_manager.h"
#include "framework/dialogs/open_shop.h"
#include "framework/services/video_manager.h"
#include "network/client/network_processer.h"
#include "network/client/network_setting.h"
#include "network/client/routine_handler.h"
#include "network/records/api_command.h"
#include "network/records/master_records.h"
#include "network/records/shop_item_info.h"
#include "network/records/shop_records.h"
#include "network/shared/string_message.h"
#include "platform/engine/binder.h"
#include "platform/engine/clog.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_time.h"
#include "platform/engine/template.h"
#include "platform/storage/preferences.h"
#include "platform/text/format.h"
#include "platform/ui/ui_label.h"
#include "rules/content/item_function.h"
#include "rules/content/system_function.h"
#include "shop/booster/booster_activation.h"
#include "shop/booster/booster_item.h"
#include "shop/videos/video_grant.h"

namespace {

namespace Message = Define::StringMessage;

// Runs the booster dialog: it lists the boosters, sells them for seals or a video, and counts down
// both the running booster and the wait for the next video. Nothing counts until a server time has
// been read; from then on Update adds game time to that reading and UpdateLabel redraws from the
// sum. A purchase goes through OnBuyButton, a question or a video, and RequestActiveBooster, and
// returns to OnActivation, whose server time restarts the clock. The shared profile holds the
// expiry, and BoosterSec above zero marks a booster as running.
constexpr char kIsVideoKey[] = "isVideo";
// Counted from zero, so this is the fourth row, the place of the video booster in the catalogue.
constexpr size_t kVideoRow = 3;
constexpr double kRefreshSeconds = 0.1;

struct BoosterCatalogue {
  std::vector<ShopItemInfo::Booster> items;
};

// The list belongs to the run and not to the dialog, so reopening the dialog finds it already
// filled.
std::vector<ShopItemInfo::Booster>& ItemList() {
  return PerRun<BoosterCatalogue>().items;
}

Task Activate(int boosterId, std::function<void(const BoosterActivation&)> done) {
  done(co_await ActivateBooster(boosterId));
}

}  // namespace

// The two requests may finish in either order. If the time comes first, the labels are drawn
// without the rows' data and put right by a later refresh.
void BoosterShopDlg::Start() {
  DialogBase::Start();
  isVideo = Getint(kIsVideoKey);
  StartTask(RequestBoosterList());
  StartTask(RequestServerTime());
}

// A filled list is shown without a request. After a failed request it stays empty, so the next
// opening asks again.
Task BoosterShopDlg::RequestBoosterList() {
  if (!ItemList().empty()) co_return ShowItem();
  const auto answer = co_await NetworkProcesser::Request<APIBoosterAllRes>(
      APICommand::BOOSTER_ALL, APIBoosterAllReq{}, ItemFunction::booster_all);
  if (!answer) co_return;
  for (const rows::BoosterOffer& row : answer->field) {
    ItemList().push_back({row.id, row.category, row.time_second, row.seal});
  }
  ShowItem();
}

void BoosterShopDlg::ShowItem() {
  UserInfoManager& user = UserInfoManager::Instance();
  // The scene's rows and the catalogue may differ in number; only the pairs that exist are filled.
  for (size_t i = 0; i < std::min(boosterItem_.size(), ItemList().size()); ++i) {
    const ShopItemInfo::Booster& product = ItemList()[i];
    boosterItem_[i]->SetData(product.id_, product.time_, product.seal_);
    boosterItem_[i]->OnBuyButton_ = WhileAlive(&BoosterShopDlg::OnBuyButton);
    if (user.BoosterSec > 0) boosterItem_[i]->DisableBuyButton();
    // The video's stamp is taken when its booster starts, so the booster's length is kept as an
    // offset to delay the cool time until it has run out.
    if (i == kVideoRow) user.boosterVideoCoolTimeOffset_ = static_cast<float>(product.time_);
  }
}

Task BoosterShopDlg::RequestServerTime() {
  const auto time = co_await NetworkProcesser::Request<APIServerTimeRes>(
      APICommand::SERVER_TIME, APIServerTimeReq{}, SystemFunction::server_time);
  if (time) SetServerTime(time->field.at(0).ToUtc());
}

void BoosterShopDlg::SetServerTime(DateTime time) {
  now_datetime = time;
  sinceRead_ = 0;
  // A new reading already holds the time that the cool time ran on before it.
  deltaCoolTime = 0;
  // Set before UpdateLabel, which measures the time passed from it. Otherwise the time before this
  // reading would be added to the cool time again.
  timer_ = Time::Now();
  setTimer_ = true;
  UpdateLabel();
}

void BoosterShopDlg::Update() {
  if (!setTimer_) return;
  // Added up on every frame, though the labels are redrawn only about ten times a second.
  sinceRead_ += Time::Delta();
  if (Time::Now() - timer_ > kRefreshSeconds) UpdateLabel();
}

void BoosterShopDlg::UpdateLabel() {
  UserInfoManager& user = UserInfoManager::Instance();
  const DateTime now = now_datetime.AddSeconds(sinceRead_);
  const TimeSpan left = user.boosterExpiry_at_ - now;
  const double passed = Time::Now() - timer_;
  timer_ = Time::Now();
  // Ends the booster in its last second, because the label shows whole seconds: 1.2 seconds left
  // still shows 00:00:01, while 0.9 would show only zeros. Clearing BoosterSec also keeps this
  // branch from running again.
  if (user.BoosterSec > 0 && left.TotalSeconds() < 1) {
    user.BoosterSec = 0;
    SetIsVideo(1);
  }

  const bool running = user.BoosterSec > 0;
  amountSealLabel_->SetText(GroupDigits(user.TotalSeal()));
  // The hours are the total and not the hour of a day, so a booster with 25 hours left shows
  // 25:00:00.
  activeBoosterSecLabel_->SetText(running ? FormatText("{0:D2}:{1:D2}:{2:D2}",
                                                       static_cast<int>(left.TotalHours()),
                                                       left.Minutes(), left.Seconds())
                                          : Message::NOT_ACTIVE);
  ShowRunning(running);
  ShowVideoOffer(running, passed);
}

void BoosterShopDlg::ShowRunning(bool running) {
  activeBooster_->SetActive(running);
  deActiveBooster->SetActive(!running);
  for (const Ref<BoosterItem>& row : boosterItem_) {
    running ? row->DisableBuyButton() : row->EableBuyButton();
  }
}

// Works out the wait for the next video. With a cool time of 3600, a booster of 1800 and a video
// stamped 600 seconds before the reading, progress is 600 - 1800 = -1200 and the wait is 4800:
// 1200 for the rest of the booster and 3600 after it. A hundred game seconds later it is 4700.
void BoosterShopDlg::ShowVideoOffer(bool running, double passed) {
  const double elapsed = (now_datetime - LastVideoTime(&rows::VideoTimes::booster)).TotalSeconds();
  // Once the cool time had passed when the server's time was read, the countdown that is left
  // (the video's own booster still running) holds still while the dialog stays open.
  deltaCoolTime =
      elapsed > ScCommValuse::Get().booster_video_cool_time ? 0 : deltaCoolTime + passed;
  // The cool time begins when the last video's booster has run out.
  const double progress =
      deltaCoolTime + elapsed - UserInfoManager::Instance().boosterVideoCoolTimeOffset_;
  const double wait = ScCommValuse::Get().booster_video_cool_time - progress;
  const bool offered = !running && wait <= 0;
  // While a booster runs, the countdown shows only if isVideo is 1. It is never shown together
  // with the offer, which needs a wait of zero or less.
  const bool counting = wait > 0 && (!running || isVideo == 1);

  BoosterItem& row = *boosterItem_.at(kVideoRow);
  offered ? row.TurnOnBuyButton() : row.TurnOffBuyButton();
  deActiveBoosterVideoBtn->SetActive(!offered);
  cooldownVideo->Owner().SetActive(counting);
  if (counting) cooldownVideo->SetText(VideoWaitText(static_cast<int>(wait)));
}

// Stored on the device as well, so the choice holds when the dialog is opened again.
void BoosterShopDlg::SetIsVideo(int value) {
  isVideo = value;
  SetInt(kIsVideoKey, value);
}

void BoosterShopDlg::HasKey(const std::string& KeyName) {
  CLog::Log(FormatText("HasKey {0} : {1}", KeyName, Preferences::HasKey(KeyName)));
}

int BoosterShopDlg::Getint(const std::string& KeyName) {
  return Preferences::GetInt(KeyName);
}

void BoosterShopDlg::SetInt(const std::string& KeyName, int Value) {
  Preferences::SetInt(KeyName, Value);
}

void BoosterShopDlg::OnBuyButton(int id) {
  // Kept in a member because the answers to the questions carry only the name of the button, not
  // the id.
  buyItemId_ = id;
  if (id == BoosterItem::kVideoBoosterId) {
    SetIsVideo(0);
    return VideoManager::Instance().PlayVideo(Callback(&BoosterShopDlg::RequestActiveBooster));
  }

  SetIsVideo(1);
  const auto product = std::ranges::find(ItemList(), id, &ShopItemInfo::Booster::id_);
  if (product == ItemList().end()) return CLog::Error(FormatText("Invalid booster id: {0}", id));
  // Compares with the balance in the profile, just to choose the question. The purchase itself
  // checks the seals in the player's record again.
  if (UserInfoManager::Instance().TotalSeal() < product->seal_) {
    DialogManager::Instance().AddDialog("DefaultYesNo", Message::CONFIRM_MOVE_TO_SEAL_SHOP,
                                        WhileAlive(&BoosterShopDlg::MoveShopAnswer));
  } else {
    DialogManager::Instance().AddDialog("DefaultYesNo", Message::CONFIRM_ACTIVE_BOOSTER,
                                        WhileAlive(&BoosterShopDlg::BuyItemAnswer));
  }
}

void BoosterShopDlg::BuyItemAnswer(const std::string& buttonId) {
  if (buttonId == "Yes") RequestActiveBooster();
}

void BoosterShopDlg::MoveShopAnswer(const std::string& buttonId) {
  if (buttonId == "Yes") OpenShop(ShopTab::SEAL);
}

void BoosterShopDlg::RequestActiveBooster() {
  Waiting();
  // Not a task of the dialog: what has been paid for must reach the profile even if it closes.
  RoutineHandler::StartStaticRoutine(Activate(buyItemId_, Callback(&BoosterShopDlg::OnActivation)));
}

// At most one waiting view exists at a time, and none is made if there is no template for it.
void BoosterShopDlg::Waiting() {
  const TemplatePtr& view = NetworkSetting::Instance()->connectionView_;
  if (!viewObject_ && view) viewObject_ = Instantiate(view);
}

void BoosterShopDlg::OnActivation(const BoosterActivation& activation) {
  using enum BoosterActivation::Outcome;
  // Removed first, whatever the outcome. Emptying the member lets the next purchase put up a new
  // view.
  if (viewObject_) std::exchange(viewObject_, nullptr)->Destroy();
  if (activation.outcome == FAILED || activation.outcome == NOT_ENOUGH_SEAL) {
    DialogManager::Instance().AddDialog("DefaultOk", activation.outcome == FAILED
                                                         ? Message::NOT_CONNECT_INTERNET
                                                         : "夢の石が足りないゾ");
    return;
  }

  // A booster that was already running used up no video, so only a fresh start is stamped. The
  // stamp must come before SetServerTime, whose redraw reads it.
  if (activation.outcome == STARTED && buyItemId_ == BoosterItem::kVideoBoosterId) {
    StampVideo(&rows::VideoTimes::booster, activation.serverTime);
    UserInfoManager::Instance().LogMovie("booster");
  }
  if (!IsDestroyed()) SetServerTime(activation.serverTime);
}

void BoosterShopDlg::Bind(Binder& bind) {
  DialogBase::Bind(bind);
  BIND_FIELD(boosterItem_);
  BIND_FIELD(amountSealLabel_);
  BIND_FIELD(activeBoosterSecLabel_);
  BIND_FIELD(activeBooster_);
  BIND_FIELD(deActiveBooster);
  BIND_FIELD(deActiveBoosterVideoBtn);
  BIND_FIELD(cooldownVideo);
}

REGISTER_COMPONENT(BoosterShopDlg);
