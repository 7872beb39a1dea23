// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/gacha/gacha_buy_button.h"

#include "framework/dialogs/dialog_manager.h"
#include "framework/player/user_info_manager.h"
#include "network/client/network_processer.h"
#include "network/records/api_command.h"
#include "platform/backend/backend.h"
#include "platform/engine/binder.h"
#include "platform/engine/clog.h"
#include "platform/engine/game_time.h"
#include "platform/engine/picture.h"
#include "platform/text/format.h"
#include "platform/text/strings.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_texture.h"
#include "rules/content/gashapon_function.h"
#include "units/gacha/gacha_shop_main_panel.h"
#include "units/gacha/gashapong_rate_dlg.h"

namespace {

// Fills a banner with its texts, marks, price and picture, and switches between the buy button and
// the video button. InitItem stores the offer first, as the other methods read it from there. For
// a banner with a video, the server's time and the last viewing decide which button shows; during
// the wait Update counts down each frame until the video button comes back. Returning to the app
// starts that check again.
constexpr char kPictureFolder[] = "Assets/ABResource/Resources/AB/Sprite/Gacha/";
constexpr float kPictureSide = 155;
constexpr int kBonusCount = 10;
constexpr int kFirstTutorialStepWithVideo = 80;

// Turns a backslash followed by the letter n, as two characters in the text, into a real line
// break.
std::string WithLineBreaks(const std::string& text) {
  return ReplaceAll(text, "\\n", "\n");
}

}  // namespace

void GachaBuyButton::InitItem(Ref<GachaShopMainPanel> parentPanel, const GachaInfo& info) {
  mainPanel_ = parentPanel;
  gachaInfo_ = info;
  nameLabel->SetText(WithLineBreaks(info.name_));
  descLabel->SetText(WithLineBreaks(info.description_));
  countLabel->SetText(std::to_string(info.count_));
  ShowMarks();
  ShowPrice();
  ImageLoadFromAssetBundle();

  VideoBtn->SetActive(false);
  videoCooldownLabel->SetEnabled(false);
  // A banner with a video starts with both buttons hidden; ShowVideoState picks one once the
  // server's time is in.
  Owner().SetActive(!OffersVideo());
  if (OffersVideo()) CheckVideo();
}

void GachaBuyButton::ShowMarks() {
  // The marks are looked up from the button's parent, since they lie outside the button itself.
  const Ref<SceneObject> row = Owner().Parent();
  // A count of 10 shows "bonus", or "bonusR5" if the banner is paid; a count of 1 shows neither.
  const bool hasBonus = gachaInfo_.count_ >= kBonusCount;
  row->FindChild("bonus")->SetActive(hasBonus && !gachaInfo_.paid);
  row->FindChild("bonusR5")->SetActive(hasBonus && gachaInfo_.paid);
  row->FindChild("event")->SetActive(gachaInfo_.bEvent);
}

void GachaBuyButton::ShowPrice() {
  // The same test as in GetPrice, so icon and number agree: coin 0 and seal 5 show the seal with a
  // 5.
  coinSprite->SetActive(gachaInfo_.coin_ > 0);
  sealSprite->SetActive(gachaInfo_.coin_ <= 0);
  priceLabel->SetText(std::to_string(GetPrice()));
}

void GachaBuyButton::ImageLoadFromAssetBundle() {
  AssetBundleManager::LoadSingleAssetbundle(kPictureFolder + gachaInfo_.image_url_,
                                            WhileAlive(&GachaBuyButton::GachaTextureLoadComplete));
}

void GachaBuyButton::GachaTextureLoadComplete(const AssetBundleManager::SingleOutput& output,
                                              const std::string& error) {
  // On an error or an empty result the texture keeps what it had.
  if (!error.empty() || output.empty()) return;
  const auto picture = std::dynamic_pointer_cast<Picture>(output.begin()->second);
  if (!picture) return;
  const Vec2 size = picture->Size();
  gachaTexture_->picture = picture;
  // Scales the longer side to kPictureSide and keeps the proportions: 310 by 200 is halved to 155
  // by 100.
  gachaTexture_->SetSize(size * (kPictureSide / std::max(size.x, size.y)));
}

bool GachaBuyButton::OffersVideo() const {
  return gachaInfo_.HasVideo() &&
         UserInfoManager::Instance().TutorialStep >= kFirstTutorialStepWithVideo;
}

void GachaBuyButton::CheckVideo() {
  // Stops the countdown while the time is being fetched, so that Update can't act on the old
  // remainder.
  timerOn = false;
  backend::ReadServerTime().Then(WhileAlive([this](const auto& now) {
    if (!now) return CLog::Error(now.Failure().message);
    ShowVideoState(*now);
  }));
}

void GachaBuyButton::ShowVideoState(DateTime serverTime) {
  const double elapsed = (serverTime - LastVideoTime(gachaInfo_.Stamp())).TotalSeconds();
  // With a cool time of 3600 and a viewing 600 seconds ago, 3000 remain; after 4000 seconds the
  // result is -400 and the video is ready.
  remaining_time = gachaInfo_.VideoCoolTime() - elapsed;
  if (remaining_time <= 0) return RecoverVideoButton();
  VideoBtn->SetActive(false);
  // While the video cools down, the ordinary buy button is on offer again.
  Owner().SetActive(true);
  videoCooldownLabel->SetEnabled(true);
  timerOn = true;
}

// Ends the wait and swaps the buttons. It is reached both from a fresh check and from the
// countdown, so it resets the timer and label in either case.
void GachaBuyButton::RecoverVideoButton() {
  remaining_time = 0;
  timerOn = false;
  videoCooldownLabel->SetText("");
  videoCooldownLabel->SetEnabled(false);
  Owner().SetActive(false);
  VideoBtn->SetActive(true);
}

void GachaBuyButton::Update() {
  if (!timerOn) return;
  // Tested before the subtraction, so the frame that uses up the remainder still writes the label
  // and the next one swaps the buttons.
  if (remaining_time <= 0) return RecoverVideoButton();
  remaining_time -= Time::Delta();
  UpdateTimer(static_cast<float>(remaining_time));
}

void GachaBuyButton::UpdateTimer(float current_time) {
  // The added second keeps a wait that has just begun from looking a minute short: 3599.5 seconds
  // read as 1 hour 00 minutes, not 0 hours 59.
  const TimeSpan left = TimeSpan::FromSeconds(current_time + 1);
  // Total hours are used so that waits over a day stay whole: 90000 seconds give 25 hours, not 1.
  videoCooldownLabel->SetText(FormatText("動画の再生可能まで\n 残り{0:00} 時間 :  {1:00} 分",
                                         static_cast<int>(left.TotalHours()), left.Minutes()));
}

void GachaBuyButton::OnAppPause(bool paused) {
  // The countdown only adds up frame times, so on return the remainder is worked out anew from the
  // server's time.
  if (!paused && OffersVideo()) CheckVideo();
}

void GachaBuyButton::OnClick() {
  mainPanel_->OnBuyGachaClickButton(this);
}

void GachaBuyButton::OnGachaProbabilityInfo() {
  APIGashaponProbabilityReq request;
  request.gashapon_id = gachaInfo_.id_;
  NetworkProcesser::Request<APIGashaponProbabilityRes>(APICommand::GASHAPON_PROBABILITY, request,
                                                       GashaponFunction::gashapon_probability)
      .Then(WhileAlive([](const auto& answer) {
        // Without an answer no dialog opens.
        if (!answer) return;
        DialogManager::Instance()
            .AddDialog<GashapongRateDlg>("GashapongRateDlg", "", {}, Dialog::BLACK_MASK)
            ->Init(answer->field);
      }));
}

void GachaBuyButton::Bind(Binder& bind) {
  BIND_FIELD(nameLabel);
  BIND_FIELD(descLabel);
  BIND_FIELD(priceLabel);
  BIND_FIELD(countLabel);
  BIND_FIELD(videoCooldownLabel);
  BIND_FIELD(coinSprite);
  BIND_FIELD(sealSprite);
  BIND_FIELD(VideoBtn);
  BIND_FIELD(gachaTexture_);
  BIND_METHOD(OnClick);
  BIND_METHOD(OnGachaProbabilityInfo);
}

REGISTER_COMPONENT(GachaBuyButton);
