// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/backend/result.h"
#include "platform/engine/asset.h"
#include "platform/engine/component.h"
#include "units/gacha/gacha_info.h"

class GachaBuyButton;
class GachaVideoButton;
class UIGrid;

// The lottery screen: lists the banners, takes a draw and hands its units to the result scene.
class GachaShopMainPanel : public Component {
 public:
  void OnBuyGachaClickButton(Ref<GachaBuyButton> buttonObject);
  void OnVideoGachaClickButton(Ref<GachaVideoButton> buttonObject);
  // For the tutorial: draws without a question or a look at the balance.
  void OnDirectBuyGachaClickButton(Ref<GachaBuyButton> buttonObject);
  void OnGachaRate();
  void OnPaymentLaw();
  void OnCommercialLaw();
  void Bind(Binder& bind) override;

 private:
  void Start() override;
  Task RequestGashaponList();
  void MakeGachaListUI();
  Ref<GachaBuyButton> AddRow(const TemplatePtr& rowTemplate, const GachaInfo& info);

  // Offers the shop, and says so, when the player cannot pay for the selected banner.
  bool OfferShopIfShort();
  void CallbackGashponBuy(const std::string& id);
  void CallbackSealPanel(const std::string& buttonId);

  void OnClickVideo();
  void RewardVideo();
  void UpdateTimeWatchVideo();

  void RequestGashapon(bool reward_video);
  void ResponsGashapon(const backend::Result<APIGashaponRes>& answer, bool reward_video);

  std::vector<GachaInfo> gachaInfoList_;
  GachaInfo selectedGachaInfo_;
  GachaInfo selectedVideoGachaInfo_;
  bool bRequestGacha_ = false;  // a draw is being confirmed, paid for by a video or sent
  Ref<UIGrid> uiGrid_;
  TemplatePtr gachaItemPrefab_;
  TemplatePtr gachaRareItemPrefab_;
};
