// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialogs/dialog_base.h"
#include "network/records/gift_records.h"
#include "platform/backend/call.h"
#include "platform/engine/asset.h"

class GiftBoxItem;
class UIButton;
class UIGrid;
class UIPanel;

// The gift box. It is read once per opening; after that only its own answers change the rows.
class GiftBoxPopupPanel : public DialogBase {
 public:
  // Puts one received gift into the profile.
  static void ReceiveProcess(const APIGiftReceiveRes::Field& gift, bool bShowRewardDlg);

  void AcceptGift(std::int64_t giftId, const std::string& giftType);
  void OnReceiveAllGift();
  void OnDeleteMail(std::int64_t giftId);
  void Close(bool bAnimation) override;
  void Bind(Binder& bind) override;

 private:
  using Receipt = backend::Result<APIGiftReceiveRes>;

  void Start() override;
  Task RequestGiftList();
  void ResponsGiftAll(const APIGiftAllListing& answer);
  void ShowMail();
  void RequestAcceptGift();
  void ResponsGiftReceive(const Receipt& answer);
  void ResponsReceiveAllGift(const Receipt& answer);
  static void RewardClearBonusCallback(const std::string& buttonName);
  Task ScrollViewRefresh();

  Ref<GiftBoxItem> FindRow(std::int64_t giftId) const;
  void RemoveGift(std::int64_t giftId);
  void ShowRemainingGifts();
  void CheckReceiveAble();

  TemplatePtr itemPrefab_;
  Ref<UIGrid> grid_;
  Ref<SceneObject> empty_;
  Ref<UIPanel> ScrollViewPanel_;
  Ref<UIButton> recvAllButton_;
  std::int64_t lastAcceptGiftId_ = 0;
  std::vector<std::int64_t> giftIdList_;
  std::vector<std::int64_t> giftIdListForAllRecv_;  // all but the mails
};
