// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/gifts/gift_box_popup_panel.h"

#include "framework/dialogs/dialog_manager.h"
#include "framework/dialogs/mail_dlg.h"
#include "framework/dialogs/reward_dialogs.h"
#include "framework/player/new_mark_manager.h"
#include "framework/player/reward_receipt.h"
#include "framework/player/user_info_manager.h"
#include "framework/services/sound_manager.h"
#include "network/client/network_processer.h"
#include "network/shared/reward_kind.h"
#include "network/shared/string_message.h"
#include "network/shared/template_text.h"
#include "platform/engine/binder.h"
#include "platform/engine/clog.h"
#include "platform/engine/template.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_grid.h"
#include "platform/ui/ui_panel.h"
#include "platform/ui/ui_scroll_view.h"
#include "rules/content/gift_function.h"
#include "rules/player/player_function.h"
#include "units/gifts/gift_box_item.h"

namespace {

// Rows past this number are still created and their ids kept, but they start inactive.
constexpr std::size_t kMostRowsShown = 100;
// Limits one receive-all request. With 45 gifts that are not mails, and all of them granted, three
// taps ask for 20, 20 and 5.
constexpr std::size_t kMostGiftsAtOnce = 20;
constexpr char kLogType[] = "gift";
constexpr char kRowMissing[] = "Not Found Gift Item";

NewInfo& GiftMarks() {
  return NewMarks(NewMarkManager::GIFT);
}

// Shared by the single and the receive-all request. The refusal codes are passed as handled
// because both answer methods deal with refusals themselves, through ShowRewardRefusal.
backend::Call<APIGiftReceiveRes> Receive(const APIGiftReceiveReq& request) {
  return NetworkProcesser::Request<APIGiftReceiveRes>(APICommand::GIFT_RECEIVE, request,
                                                      GiftFunction::gift_receive,
                                                      {.handledCodes = RewardRefusalCodes()});
}

}  // namespace

void GiftBoxPopupPanel::Start() {
  DialogBase::Start();
  // The scroll view has a panel of its own, so its depth is set relative to the dialog's, one
  // above it.
  ScrollViewPanel_->SetDepth(DlgDepth() + 1);
  StartTask(RequestGiftList());
  SoundManager::Instance().PlayEffect(SoundManager::DEFAULT_POPUP);
}

void GiftBoxPopupPanel::Close(bool) {
  DialogBase::Close(false);
  SoundManager::Instance().PlayEffect(SoundManager::DEFAULT_POPUP);
}

Task GiftBoxPopupPanel::RequestGiftList() {
  const auto answer = co_await NetworkProcesser::Request<APIGiftAllListing>(
      APICommand::GIFT_ALL, APIGiftAllReq{}, PlayerFunction::gift_all);
  if (answer) ResponsGiftAll(*answer);
  // Needed when the request fails: ResponsGiftAll is skipped then, and this call turns off the
  // receive-all button because its list is still empty.
  CheckReceiveAble();
}

// Builds one row per listed gift and fills both id lists in the order of the answer. An answer
// without a list is treated as an empty box.
void GiftBoxPopupPanel::ResponsGiftAll(const APIGiftAllListing& answer) {
  if (!answer.field) {
    CLog::Warning("ResponsGiftAll res.field Null");
    return ShowRemainingGifts();
  }
  for (const rows::ListedGift& gift : *answer.field) {
    const Ref<SceneObject> row = Instantiate(itemPrefab_, grid_->Owner());
    row->Get<GiftBoxItem>()->SetData(gift, WhileAlive(&GiftBoxPopupPanel::AcceptGift));
    // Tested before the id is added, so the size is the index of this row: the hundredth row sees
    // 99 and is shown, the next sees 100 and is not.
    row->SetActive(giftIdList_.size() < kMostRowsShown);
    giftIdList_.push_back(gift.id);
    GiftMarks().AddData(std::to_string(gift.id));
    if (!GiftBoxItem::IsMail(gift.type)) giftIdListForAllRecv_.push_back(gift.id);
  }
  ShowRemainingGifts();
}

void GiftBoxPopupPanel::AcceptGift(std::int64_t giftId, const std::string& giftType) {
  // Must be set before the branch, since both ShowMail and RequestAcceptGift read the id from this
  // field.
  lastAcceptGiftId_ = giftId;
  if (GiftBoxItem::IsMail(giftType)) {
    ShowMail();
  } else {
    RequestAcceptGift();
  }
}

void GiftBoxPopupPanel::ShowMail() {
  const Ref<GiftBoxItem> row = FindRow(lastAcceptGiftId_);
  const Ref<MailDlg> mail = DialogManager::Instance().AddDialog<MailDlg>("MailDlg");
  mail->OnDeleteCallback_ = WhileAlive(&GiftBoxPopupPanel::OnDeleteMail);
  // The text comes from the row, not from a new request. Without a row the mail opens with an
  // empty title and message.
  mail->SetData(lastAcceptGiftId_, row ? row->GiftTitle() : "", row ? row->GiftMessage() : "");
}

void GiftBoxPopupPanel::OnDeleteMail(std::int64_t giftId) {
  if (!FindRow(giftId)) return CLog::Error(kRowMissing);
  RemoveGift(giftId);
  ShowRemainingGifts();
}

void GiftBoxPopupPanel::RequestAcceptGift() {
  APIGiftReceiveReq request;
  request.gift_id = lastAcceptGiftId_;
  Receive(request).Then(Callback(&GiftBoxPopupPanel::ResponsGiftReceive));
}

// Can run after the box is destroyed. The reward still goes into the profile then, but no dialog
// is opened. The null test must stay first, because the later tests read the answer.
void GiftBoxPopupPanel::ResponsGiftReceive(const Receipt& answer) {
  if (!answer || (!IsDestroyed() && ShowRewardRefusal(answer->result)) || answer->IsError()) return;
  if (answer->field.empty()) return CLog::Error(kRowMissing);
  const rows::ReceivedGift& gift = answer->field.front();
  // Keeps a gift from being applied twice: after the first answer its id is gone from the list, so
  // a second answer for it stops here. The id list is used because FindRow finds nothing once the
  // box is destroyed.
  if (std::ranges::count(giftIdList_, gift.gift_id) == 0) return CLog::Error(kRowMissing);
  ReceiveProcess(gift, !IsDestroyed());
  RemoveGift(gift.gift_id);
  ShowRemainingGifts();
}

// Applies only the first reward of the gift. With no reward it does nothing, and the callers still
// remove the gift.
void GiftBoxPopupPanel::ReceiveProcess(const APIGiftReceiveRes::Field& gift, bool bShowRewardDlg) {
  if (gift.reward.empty()) return;
  const NetworkCommClass::Reward& reward = gift.reward.front();
  if (bShowRewardDlg) {
    DialogManager::Instance().AddDialog<RecvRewardDlg>("RecvRewardDlg")->SetRewardData(reward);
  }
  UserInfoManager& user = UserInfoManager::Instance();
  // Read before ApplyReward, so that the log gets the amount really added: 30 before and 35 after
  // logs 5.
  const int freeSealsBefore = user.FreeSeal;
  ApplyReward(reward);
  if (IsRewardKind(reward.reward_type, TemplateText::SEAL)) {
    user.LogFreeGrant("add_seal_log", user.FreeSeal - freeSealsBefore, kLogType);
  }
}

void GiftBoxPopupPanel::OnReceiveAllGift() {
  if (giftIdListForAllRecv_.empty()) return;
  // Takes ids from the front of the list. Received ones are erased when the answer comes, so the
  // next tap starts with those left over.
  const std::size_t count = std::min(giftIdListForAllRecv_.size(), kMostGiftsAtOnce);
  APIGiftReceiveReq request;
  request.gift_ids = JoinIds(std::span(giftIdListForAllRecv_).first(count));
  Receive(request).Then(Callback(&GiftBoxPopupPanel::ResponsReceiveAllGift));
}

// Goes by the gifts in the answer, not by those requested, so a gift the answer leaves out keeps
// its row and its id. One message at the end stands in for the reward dialogs.
void GiftBoxPopupPanel::ResponsReceiveAllGift(const Receipt& answer) {
  if (!answer || (!IsDestroyed() && ShowRewardRefusal(answer->result)) || answer->IsError()) return;
  for (const rows::ReceivedGift& gift : answer->field) {
    ReceiveProcess(gift, false);
    RemoveGift(gift.gift_id);
  }
  // The units are merged when the player has seen the message, or at once with no box to show it.
  if (IsDestroyed()) return RewardClearBonusCallback("");
  ShowRemainingGifts();
  StartTask(ScrollViewRefresh());
  DialogManager::Instance().AddDialog("DefaultOk", Define::StringMessage::COMPLETE_RECV_ALL_GIFT,
                                      RewardClearBonusCallback);
}

void GiftBoxPopupPanel::RewardClearBonusCallback(const std::string&) {
  UserInfoManager::Instance().MergeUnit(false, kLogType, true);
}

Task GiftBoxPopupPanel::ScrollViewRefresh() {
  // ShowRemainingGifts only asks for a later layout of the grid, so the scroll position is reset
  // after the frame rather than against the old rows.
  co_await EndOfFrame();
  ScrollViewPanel_->Get<UIScrollView>()->ResetPosition();
}

Ref<GiftBoxItem> GiftBoxPopupPanel::FindRow(std::int64_t giftId) const {
  // The grid must not be touched once the box is destroyed. Callers have to expect an empty
  // result.
  if (IsDestroyed()) return {};
  for (const Ref<GiftBoxItem>& row : grid_->Owner().GetAllInChildren<GiftBoxItem>(true)) {
    if (row->GiftId() == giftId) return row;
  }
  return {};
}

// Only the row depends on the box being open. The mark and both id lists are updated in either
// case, so late answers are still recorded.
void GiftBoxPopupPanel::RemoveGift(std::int64_t giftId) {
  if (const Ref<GiftBoxItem> row = FindRow(giftId)) row->Owner().Destroy();
  GiftMarks().DeleteData(std::to_string(giftId));
  std::erase(giftIdList_, giftId);
  std::erase(giftIdListForAllRecv_, giftId);
}

void GiftBoxPopupPanel::ShowRemainingGifts() {
  // Done before the destroyed test, so the marks are cleared even if the last gift is answered
  // after closing.
  if (giftIdList_.empty()) GiftMarks().ClearData();
  if (IsDestroyed()) return;
  empty_->SetActive(giftIdList_.empty());
  grid_->RepositionLater();
  CheckReceiveAble();
}

void GiftBoxPopupPanel::CheckReceiveAble() {
  // Mails do not count here: a box that holds nothing but mails has the button off.
  recvAllButton_->SetInteractable(!giftIdListForAllRecv_.empty());
}

void GiftBoxPopupPanel::Bind(Binder& bind) {
  DialogBase::Bind(bind);
  BIND_FIELD(itemPrefab_);
  BIND_FIELD(grid_);
  BIND_FIELD(empty_);
  BIND_FIELD(ScrollViewPanel_);
  BIND_FIELD(recvAllButton_);
  BIND_METHOD(OnReceiveAllGift);
}

REGISTER_COMPONENT(GiftBoxPopupPanel);
