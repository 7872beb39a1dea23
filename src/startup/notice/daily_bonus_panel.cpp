// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/notice/daily_bonus_panel.h"

#include "framework/services/sound_manager.h"
#include "network/shared/string_message.h"
#include "platform/engine/binder.h"
#include "platform/engine/template.h"
#include "platform/text/format.h"
#include "platform/ui/ui_grid.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_tween.h"

namespace {

// Builds one tile for each item and fades the panel in. ShowPanel remembers today's tile in
// getIndexOb_, and half a second later InvokeGetBonus plays the sound and stamps it; the message
// label follows two seconds after that. A tap is only reported through the callback, so the
// receiver decides when to call HidePanel.
constexpr float kStampDelay = 0.5f;
constexpr float kMessageDelay = 2;

DailyBonusItemUI::ITEM_STATE StateOf(int index, int today) {
  // Both numbers count from 0: with today at 2, tiles 0 and 1 are USED, tile 2 is REWARD and the
  // rest are NOT_READY.
  if (index == today) return DailyBonusItemUI::REWARD;
  return index < today ? DailyBonusItemUI::USED : DailyBonusItemUI::NOT_READY;
}

}  // namespace

void DailyBonusPanel::Start() {
  getLabel_->SetText(Define::StringMessage::RECV_DAILY_BONUS);
}

void DailyBonusPanel::ShowPanel(const std::vector<DailyBonusItem>& itemList, int getIndex,
                                EventCallback callback) {
  eventCallback_ = std::move(callback);
  Owner().SetActive(true);
  Get<TweenAlpha>()->PlayForward();

  for (int i = 0; i < std::ssize(itemList); ++i) {
    const auto tile = Instantiate(itemPrefab_, &itemGrid_->Owner())->Get<DailyBonusItemUI>();
    // By its day, so that a journey can tell the tiles apart.
    tile->Owner().SetName(fmt::format("Day{}", i + 1));
    tile->InitItem(i + 1, this, itemList[i], StateOf(i, getIndex));
    // With getIndex outside the list no tile matches, so neither the stamp nor the message is
    // scheduled.
    if (i != getIndex) continue;
    getIndexOb_ = tile;
    CallAfter(kStampDelay, "InvokeGetBonus", [this] { InvokeGetBonus(); });
  }
  // The grid is laid out once, after the last tile has been added.
  itemGrid_->Reposition();
}

void DailyBonusPanel::InvokeGetBonus() {
  SoundManager::Instance().PlayEffect(SoundManager::DAILY_BONUS);
  getIndexOb_->GetBonus();
  CallAfter(kMessageDelay, "ShowMsgLabel", [this] { getLabel_->Owner().SetActive(true); });
}

void DailyBonusPanel::SetRemindDay(int day) {
  remindDayLabel_->SetText(FormatText(Define::StringMessage::DAILY_BONUS_REMINDDAY, day));
}

void DailyBonusPanel::HidePanel() {
  const Ref<TweenAlpha> fade = Get<TweenAlpha>();
  fade->PlayReverse();
  // The object stays active until the fade has run, or the panel would vanish at once.
  CallAfter(fade->duration, "InvokeDisable", [this] { Owner().SetActive(false); });
}

void DailyBonusPanel::OnClick() {
  if (eventCallback_) eventCallback_("OnClick");
}

void DailyBonusPanel::Bind(Binder& bind) {
  BIND_FIELD(itemPrefab_);
  BIND_FIELD(itemGrid_);
  BIND_FIELD(getLabel_);
  BIND_FIELD(remindDayLabel_);
  BIND_METHOD(OnClick);
}
REGISTER_COMPONENT(DailyBonusPanel);
