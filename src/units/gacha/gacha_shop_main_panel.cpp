// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/gacha/gacha_shop_main_panel.h"

#include "framework/core/global_scene_data_manager.h"
#include "framework/core/scene_manager.h"
#include "framework/dialogs/dialog_manager.h"
#include "framework/dialogs/open_shop.h"
#include "framework/player/mission_record_manager.h"
#include "framework/player/user_info_manager.h"
#include "framework/services/sound_manager.h"
#include "framework/services/video_manager.h"
#include "network/client/network_processer.h"
#include "network/records/api_command.h"
#include "network/records/player_records.h"
#include "network/shared/response_code.h"
#include "network/shared/string_message.h"
#include "platform/backend/backend.h"
#include "platform/engine/binder.h"
#include "platform/engine/clog.h"
#include "platform/engine/template.h"
#include "platform/text/format.h"
#include "platform/ui/ui_grid.h"
#include "rules/content/gashapon_function.h"
#include "rules/player/player_function.h"
#include "units/gacha/gacha_buy_button.h"
#include "units/gacha/gacha_remain_span.h"
#include "units/gacha/gacha_video_button.h"

namespace {

namespace Message = Define::StringMessage;

// Lists the banners on offer and carries a draw from the button to the result scene. Start fetches
// the offers, then the video stamps, and builds one row per banner shown. A press selects a banner
// and goes through a confirmation or a video to RequestGashapon, whose answer ResponsGashapon
// turns into owned units and a scene change. bRequestGacha_ holds back further buy and video
// presses from the moment one is accepted until it is declined, fails or yields no units.
void OpenNotice(std::string_view name) {
  DialogManager::Instance().AddDialog(name, "", {}, Dialog::BLACK_MASK);
}

// Books a granted draw: the balances from the player row, the units into the player's collection
// and the same unit objects into the list that the result scene reads.
void TakeDraw(const rows::Draw& draw) {
  UserInfoManager& user = UserInfoManager::Instance();
  if (user.IsTutorialOver()) {
    // Counts units, not draws: a draw of eleven adds 11. Draws made during the tutorial add
    // nothing.
    MissionRecordManager::Instance().OnGachaIncrease(static_cast<int>(draw.gashpon.size()));
  }
  for (const rows::DrawnUnit& drawn : draw.gashpon) {
    const auto unit =
        std::make_shared<PlayerUnitData>(drawn.unit_unique_id, drawn.unit_id, 0, drawn.level, 0);
    user.TakeCoins(draw.player.at(0));
    user.TakeSeals(draw.player.at(0));
    user.AddUnit(unit, true);
    GlobalSceneDataManager::Instance().gashapongUnitList.push_back(unit);
  }
}

}  // namespace

void GachaShopMainPanel::Start() {
  SoundManager::Instance().PlayAssetbundleBGM(SoundManager::LOBBY);
  StartTask(RequestGashaponList());
}

Task GachaShopMainPanel::RequestGashaponList() {
  const auto answer = co_await NetworkProcesser::Request<APIGashaponAllRes>(
      APICommand::GASHAPON_ALL, APIGashaponAllReq{}, GashaponFunction::gashapon_all);
  // Without offers there is nothing to list, so the grid stays as it is.
  if (!answer) co_return;
  const rows::GashaponList& offers = answer->field.at(0);
  for (const rows::GashaponOffer& offer : offers.list) {
    const bool isEvent = std::ranges::count(offers.event_list, offer.id) > 0;
    gachaInfoList_.push_back(GachaInfo::From(offer, isEvent));
  }

  // The rule puts the stamps into the profile. Should it fail, those already there will do.
  co_await NetworkProcesser::Request<APIVideoCooldownRes>(
      APICommand::PLAYER_VIDEO_COOLDOWN, APIVideoCooldownReq{},
      PlayerFunction::player_video_cooldown, {.showLoading = false});
  // Comes after the wait for the stamps, so that they are in the profile, if they came at all,
  // before any video button is set up.
  MakeGachaListUI();
}

// A banner without a seal price gets the plain row, the others the rare one. A paid banner is left
// out until the tutorial is over.
void GachaShopMainPanel::MakeGachaListUI() {
  int stoneRows = 0;
  for (const GachaInfo& info : gachaInfoList_) {
    if (info.seal_ < 1) {
      AddRow(gachaItemPrefab_, info);
    } else if (!info.paid || UserInfoManager::Instance().IsTutorialOver()) {
      SceneObject& button = AddRow(gachaRareItemPrefab_, info)->Owner();
      // Counts only the stone rows that are shown, so the names run 0, 1, 2 without gaps even when
      // a paid banner between them is left out.
      button.SetName(FormatText("rare_gacha_button_{0}", stoneRows++));
      button.Parent()->GetInChildren<GachaRemainSpan>()->Init(info);
    }
  }
  // Once, after the last row, so that the grid places them all together.
  uiGrid_->Reposition();
}

// Instantiates a row under the grid and hands the banner to both of its buttons. The template must
// have children named BuyButton and VideoButton.
Ref<GachaBuyButton> GachaShopMainPanel::AddRow(const TemplatePtr& rowTemplate,
                                               const GachaInfo& info) {
  const Ref<SceneObject> row = Instantiate(rowTemplate, uiGrid_->Owner());
  row->SetName(FormatText("Banner{0}", info.id_));
  const auto button = row->FindChild("BuyButton")->Get<GachaBuyButton>();
  button->InitItem(this, info);
  row->FindChild("VideoButton")->Get<GachaVideoButton>()->InitItem(this, info);
  return button;
}

void GachaShopMainPanel::OnBuyGachaClickButton(Ref<GachaBuyButton> buttonObject) {
  if (bRequestGacha_) return;
  selectedGachaInfo_ = buttonObject->GetGachaInfo();
  // Checked before the flag is set: a player who is short gets a different dialog, whose callback
  // doesn't clear the flag, and the buttons would stay dead.
  if (OfferShopIfShort()) return;
  bRequestGacha_ = true;
  DialogManager::Instance().AddDialog("DefaultYesNo", Message::CONFIRM_GACHA,
                                      WhileAlive(&GachaShopMainPanel::CallbackGashponBuy));
}

bool GachaShopMainPanel::OfferShopIfShort() {
  const UserInfoManager& user = UserInfoManager::Instance();
  const GachaInfo& info = selectedGachaInfo_;
  // A coin price decides alone; the seal price is looked at only when there is none.
  if (info.coin_ > 0) {
    if (user.TotalCoin() >= info.coin_) return false;
    OfferCoinExchange(Dialog::NONE);
    return true;
  }

  // A paid banner counts user.Seal only. At a price of 50, a player with 30 there and 40 in
  // FreeSeal is short.
  if ((info.paid ? user.Seal : user.TotalSeal()) >= info.seal_) return false;
  // Free stones come from the stone tab's video; paid ones from nowhere, so the player is told so
  // rather than sent round to a shop that cannot sell them.
  if (info.paid) {
    DialogManager::Instance().AddDialog(
        "DefaultOk", Message::PAID_SEAL_NOT_SOLD +
                         FormatText("\n\n無料：{0}\n有料：{1}", user.FreeSeal, user.Seal));
    return true;
  }
  DialogManager::Instance().AddDialog("DefaultYesNo", Message::NOT_ENOUGH_SEAL,
                                      WhileAlive(&GachaShopMainPanel::CallbackSealPanel));
  return true;
}

void GachaShopMainPanel::CallbackGashponBuy(const std::string& id) {
  // On a yes the flag stays set, and ResponsGashapon clears it if no units come. Any other answer
  // frees the buttons here.
  if (id == "Yes") return RequestGashapon(false);
  bRequestGacha_ = false;
}

void GachaShopMainPanel::CallbackSealPanel(const std::string& buttonId) {
  if (buttonId == "Yes") OpenShop(ShopTab::SEAL);
}

void GachaShopMainPanel::OnDirectBuyGachaClickButton(Ref<GachaBuyButton> buttonObject) {
  selectedGachaInfo_ = buttonObject->GetGachaInfo();
  RequestGashapon(false);
}

void GachaShopMainPanel::OnVideoGachaClickButton(Ref<GachaVideoButton> buttonObject) {
  if (bRequestGacha_) return;
  selectedVideoGachaInfo_ = buttonObject->GetGachaInfo();
  bRequestGacha_ = true;
  OnClickVideo();
}

void GachaShopMainPanel::OnClickVideo() {
  // RewardVideo keeps the flag set because the draw follows at once; the other callback clears it,
  // as no draw will come.
  VideoManager::Instance().PlayVideo(Callback(&GachaShopMainPanel::RewardVideo),
                                     Callback([this] { bRequestGacha_ = false; }));
}

void GachaShopMainPanel::RewardVideo() {
  UserInfoManager::Instance().LogMovie("gacha");
  RequestGashapon(true);
}

// Only a draw that has been given starts the wait, so a refused one leaves the video ready.
void GachaShopMainPanel::UpdateTimeWatchVideo() {
  // The stamp is captured by value and the panel not at all, so the time can still be recorded
  // after the scene change has destroyed the panel.
  backend::ReadServerTime().Then([stamp = selectedVideoGachaInfo_.Stamp()](const auto& now) {
    if (!now) return CLog::Error(now.Failure().message);
    StampVideo(stamp, *now);
  });
}

void GachaShopMainPanel::RequestGashapon(bool reward_video) {
  APIGashaponReq request;
  // The two kinds of draw keep separate selections; the flag picks the banner whose button led
  // here.
  request.gashapon_id = (reward_video ? selectedVideoGachaInfo_ : selectedGachaInfo_).id_;
  request.reward_video = reward_video;
  // The code for a full unit box is handled by ResponsGashapon with its own dialog. Callback is
  // used rather than WhileAlive, so that granted units are booked even if the panel is gone by
  // then.
  NetworkProcesser::Request<APIGashaponRes>(
      APICommand::GASHAPON, request, GashaponFunction::gashapon,
      {.handledCodes = {ResponseCode::OVER_PLAYER_UNIT_COUNT}})
      .Then(Callback([this, reward_video](const backend::Result<APIGashaponRes>& answer) {
        ResponsGashapon(answer, reward_video);
      }));
}

void GachaShopMainPanel::ResponsGashapon(const backend::Result<APIGashaponRes>& answer,
                                         bool reward_video) {
  auto& drawn = GlobalSceneDataManager::Instance().gashapongUnitList;
  // This is the list that TakeDraw fills. Emptied first, it tells below whether this very answer
  // brought units, and none from an earlier draw can slip into the reveal.
  drawn.clear();
  const bool full = answer && answer->result == ResponseCode::OVER_PLAYER_UNIT_COUNT;
  if (answer && !full && !answer->field.empty()) TakeDraw(answer->field.front());
  // Ahead of the check for a destroyed panel, because the wait is due for any video draw that was
  // given.
  if (!drawn.empty() && reward_video) UpdateTimeWatchVideo();
  // The units are the player's; the shop that would show them may have gone.
  if (IsDestroyed()) return;
  if (full) DialogManager::Instance().AddDialog("DefaultOk", Message::MAX_UNIT_COUNT);
  // A failed request, a full box and an answer without units all end here and free the buttons.
  // After a successful draw the flag stays set while the next scene loads.
  if (drawn.empty()) {
    bRequestGacha_ = false;
    return;
  }
  SceneManager::Instance().LoadScene(Define::SceneIndex::GACHA_RESULT_SCENE);
}

void GachaShopMainPanel::OnGachaRate() {
  OpenNotice("GachaInfoDlg");
}

void GachaShopMainPanel::OnPaymentLaw() {
  OpenNotice("PaymentLawDlg");
}

void GachaShopMainPanel::OnCommercialLaw() {
  OpenNotice("CommercialLawDlg");
}

void GachaShopMainPanel::Bind(Binder& bind) {
  BIND_FIELD(uiGrid_);
  BIND_FIELD(gachaItemPrefab_);
  BIND_FIELD(gachaRareItemPrefab_);
  BIND_METHOD(OnGachaRate);
  BIND_METHOD(OnPaymentLaw);
  BIND_METHOD(OnCommercialLaw);
}

REGISTER_COMPONENT(GachaShopMainPanel);
