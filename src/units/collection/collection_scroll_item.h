// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "network/records/collection_records.h"
#include "platform/backend/call.h"
#include "platform/engine/asset.h"
#include "platform/engine/component.h"

// Declares the page that CollectionPanel creates for each collection; InitItem must run before the
// others, since the claim and CollectionId() rest on the id it stores.
class UIButton;
class UIGrid;
class UILabel;

// One collection's page: who belongs to it, and the button that claims its reward.
class CollectionScrollItem : public Component {
 public:
  void InitItem(int collectionId, const std::vector<int>& unitIdList);
  void OnRewardButtonClick();
  void InvokeCompleteMark();
  // CollectionPanel reads this to learn whose units to show when the page is centred.
  int CollectionId() const { return collectionId_; }
  void Bind(Binder& bind) override;

 private:
  void ShowProgress(bool complete);
  void RequestCollectionReward();
  void ResponseCollectionReward(const backend::Result<APICollectionRewardRes>& answer);
  void ReceiveProcess(int collectionId, const NetworkCommClass::Reward& reward);

  Ref<UIButton> rewardButton_;
  Ref<SceneObject> collectEffect_;
  Ref<UILabel> titleLabel_;
  Ref<UILabel> rewardCountLabel_;
  // Stays 0 until InitItem sets it.
  int collectionId_ = 0;
  Ref<UIGrid> grid_;
  TemplatePtr itemPrefab;
};
