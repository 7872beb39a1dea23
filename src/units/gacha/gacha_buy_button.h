// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/services/asset_bundle_manager.h"
#include "platform/engine/component.h"
#include "units/gacha/gacha_info.h"

class GachaShopMainPanel;
class UILabel;
class UITexture;

// A banner's buy button. It also fills the rest of the banner, and gives way to the video button
// whenever a free draw is ready.
class GachaBuyButton : public Component {
 public:
  void InitItem(Ref<GachaShopMainPanel> parentPanel, const GachaInfo& info);
  const GachaInfo& GetGachaInfo() const { return gachaInfo_; }
  int GetPrice() const { return gachaInfo_.coin_ > 0 ? gachaInfo_.coin_ : gachaInfo_.seal_; }
  void OnClick();
  void OnGachaProbabilityInfo();
  void Bind(Binder& bind) override;

 private:
  void Update() override;
  void OnAppPause(bool paused) override;

  void ShowMarks();
  void ShowPrice();
  void ImageLoadFromAssetBundle();
  void GachaTextureLoadComplete(const AssetBundleManager::SingleOutput& output,
                                const std::string& error);
  bool OffersVideo() const;
  void CheckVideo();
  void ShowVideoState(DateTime serverTime);
  void RecoverVideoButton();
  void UpdateTimer(float current_time);

  Ref<UILabel> nameLabel;
  Ref<UILabel> descLabel;
  Ref<UILabel> priceLabel;
  Ref<UILabel> countLabel;
  Ref<UILabel> videoCooldownLabel;
  Ref<SceneObject> coinSprite;
  Ref<SceneObject> sealSprite;
  Ref<SceneObject> VideoBtn;
  Ref<UITexture> gachaTexture_;
  Ref<GachaShopMainPanel> mainPanel_;
  GachaInfo gachaInfo_;
  double remaining_time = 0;  // seconds; a float would lose single frames of a day
  bool timerOn = false;
};
