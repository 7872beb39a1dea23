// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/collection/collection_scroll_item.h"

#include "framework/catalogue/collection_manager.h"
#include "framework/dialogs/dialog_manager.h"
#include "framework/dialogs/reward_dialogs.h"
#include "framework/player/new_mark_manager.h"
#include "framework/player/reward_receipt.h"
#include "framework/player/user_info_manager.h"
#include "network/client/network_processer.h"
#include "network/shared/reward_kind.h"
#include "network/shared/template_text.h"
#include "platform/engine/binder.h"
#include "platform/engine/template.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_grid.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_tween.h"
#include "rules/content/item_function.h"
#include "units/collection/collection_unit_item.h"

namespace {

// Fills one collection's page and carries its reward from the button to the player's profile.
// InitItem writes the texts and works out from the obtained units whether the reward can be
// claimed. A click sends the request, ResponseCollectionReward filters the answer, and
// ReceiveProcess applies it. The answer can arrive after the page is destroyed, so the steps on
// screen are guarded while the profile is still updated.
constexpr float kMarkDelay = 0.2f;

bool IsObtained(int unitId) {
  return UserInfoManager::Instance().CheckUnitCollection(unitId);
}

}  // namespace

void CollectionScrollItem::InitItem(int collectionId, const std::vector<int>& unitIdList) {
  // Stored before ShowProgress runs, which looks up the claim by this id.
  collectionId_ = collectionId;
  Owner().SetName(fmt::format("Collection{}", collectionId));
  const auto* collection = CollectionManager::Instance().GetCollection(collectionId);
  titleLabel_->SetText(collection->title_);
  rewardCountLabel_->SetText(std::to_string(collection->rewardCount_));
  // An empty list counts as complete, since all_of holds when there is nothing to test.
  ShowProgress(std::ranges::all_of(unitIdList, IsObtained));
  for (const int unitId : unitIdList) {
    Instantiate(itemPrefab, grid_->Owner())->Get<CollectionUnitItemSmall>()->InitItem(unitId);
  }
  grid_->Reposition();
}

// Gives one of three looks. Incomplete: the button shows but is disabled. Complete and unclaimed:
// the button works and the effect pops in after 0.2 seconds. Claimed: the button is hidden and the
// effect shows at once, without its tween.
void CollectionScrollItem::ShowProgress(bool complete) {
  const bool claimed = complete && CollectionManager::Instance().IsRecvReward(collectionId_);
  rewardButton_->SetInteractable(complete);
  rewardButton_->Owner().SetActive(!claimed);
  collectEffect_->SetActive(claimed);
  if (complete && !claimed) {
    CallAfter(kMarkDelay, "InvokeCompleteMark", [this] { InvokeCompleteMark(); });
  }
}

void CollectionScrollItem::InvokeCompleteMark() {
  collectEffect_->SetActive(true);
  collectEffect_->Get<TweenScale>()->Restart();
}

void CollectionScrollItem::OnRewardButtonClick() {
  RequestCollectionReward();
}

void CollectionScrollItem::RequestCollectionReward() {
  APICollectionRewardReq request;
  request.collection_id = collectionId_;
  NetworkProcesser::Request<APICollectionRewardRes>(APICommand::COLLECTION_REWARD, request,
                                                    ItemFunction::collection_reward,
                                                    {.handledCodes = RewardRefusalCodes()})
      .Then(Callback(&CollectionScrollItem::ResponseCollectionReward));
}

void CollectionScrollItem::ResponseCollectionReward(
    const backend::Result<APICollectionRewardRes>& answer) {
  // The order matters: a missing answer must be caught before its fields are read, and a refusal
  // is shown only while the page exists. For a destroyed page the refusal is skipped and IsError()
  // is still tested.
  if (!answer || (!IsDestroyed() && ShowRewardRefusal(answer->result)) || answer->IsError() ||
      answer->field.empty()) {
    return;
  }
  const rows::CollectionGrant& grant = answer->field.front();
  if (grant.reward.empty()) return;
  // Only the first reward of the first grant is used, under the collection id that the answer
  // names.
  ReceiveProcess(grant.collection_id, grant.reward.front());
  NewMarks(NewMarkManager::COLLECTION).IdentifyData(std::to_string(grant.collection_id));
}

void CollectionScrollItem::ReceiveProcess(int collectionId,
                                          const NetworkCommClass::Reward& reward) {
  if (!IsDestroyed()) {
    DialogManager::Instance().AddDialog<RecvRewardDlg>("RecvRewardDlg")->SetRewardData(reward);
  }
  if (IsRewardKind(reward.reward_type, TemplateText::UNIT)) ApplyReward(reward);
  // The seal count is replaced by the answer's figure, not added to.
  if (IsRewardKind(reward.reward_type, TemplateText::SEAL))
    UserInfoManager::Instance().FreeSeal = reward.android_seal_free;
  CollectionManager::Instance().RecvReward(collectionId);
  // The button is tested on its own, because this line is also reached for a destroyed page.
  if (rewardButton_) rewardButton_->Owner().SetActive(false);
}

void CollectionScrollItem::Bind(Binder& bind) {
  BIND_FIELD(rewardButton_);
  BIND_FIELD(collectEffect_);
  BIND_FIELD(titleLabel_);
  BIND_FIELD(rewardCountLabel_);
  BIND_FIELD(grid_);
  BIND_FIELD(itemPrefab);
  BIND_METHOD(OnRewardButtonClick);
}

REGISTER_COMPONENT(CollectionScrollItem);
