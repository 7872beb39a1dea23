// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "network/records/gift_records.h"
#include "platform/engine/component.h"

// Declares the row that GiftBoxPopupPanel creates for a listed gift. The panel fills it through
// SetData and passes its own AcceptGift as the callback, which takes the gift's id and type.
class UILabel;
class UISprite;
class UITexture;

// One row of the gift box: a gift to receive or a mail to read.
class GiftBoxItem : public Component {
 public:
  using AcceptCallback = std::function<void(std::int64_t giftId, const std::string& giftType)>;

  // Static, so the panel can tell mails from gifts by the type alone, without a row.
  static bool IsMail(const std::string& giftType);

  void SetData(const rows::ListedGift& gift, AcceptCallback callback);
  void OnAccept();

  // The panel looks rows up by this id when it opens a mail or removes a gift.
  std::int64_t GiftId() const { return giftId_; }
  const std::string& GiftType() const { return giftType_; }
  const std::string& GiftTitle() const { return giftTitle_; }
  const std::string& GiftMessage() const { return gfitMessage_; }

  void Bind(Binder& bind) override;

 private:
  void ShowUnit(int unitId);
  void ShowGoods(const rows::ListedGift& gift);

  AcceptCallback acceptCallback_;
  Ref<UILabel> titleLabel_;
  Ref<UILabel> contentLabel_;
  Ref<UILabel> recvDayLabel_;
  Ref<UISprite> contentSprite_;
  Ref<UITexture> contentTexture_;
  Ref<SceneObject> newMark_;
  Ref<SceneObject> recvButtonOb_;
  Ref<SceneObject> showMailButtonOb_;
  std::int64_t giftId_ = 0;
  std::string giftType_;
  std::string giftTitle_;
  std::string gfitMessage_;
};
