// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/treasure/big_treasure_item.h"

#include "framework/player/new_mark_manager.h"
#include "framework/player/user_info_manager.h"
#include "platform/engine/binder.h"
#include "platform/text/format.h"
#include "platform/text/strings.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_sprite.h"
#include "platform/ui/ui_tween.h"
#include "startup/treasure/small_treasure_item.h"

namespace {

// Shows one area's treasure for the chosen tab and plays a stamp when a new piece has completed
// the set. InitItem lights the medals of complete treasures, then ShowTab records the tab and
// InitTreasureList fills the labels and slots. That last step also sets bNewSmallTreasureitem_,
// which CollectCompleteAnimation later uses up to schedule InvokeAnimation.
constexpr float kStampDelay = 0.5f;
constexpr char kStampCall[] = "InvokeAnimation";

bool IsComplete(int treasureId) {
  return TreasureMaster::IsCollectComplete(treasureId,
                                           UserInfoManager::Instance().GetTreasureList());
}

std::string BonusText(const TreasureMaster::TreasureInfo& treasure) {
  // The marker survives the replacement, so FormatText can still fill it: "Attack +{0}%" with 5
  // gives "[cdfdcc]Attack + [fcfb03]5[cdfdcc]%".
  return FormatText("[cdfdcc]" + ReplaceAll(treasure.desc_, "{0}", " [fcfb03]{0}[cdfdcc]"),
                    treasure.value_);
}

void LightMedal(SceneObject& tab) {
  // Both faces are changed because SetTabOnOff later switches between them.
  for (const char* path : {"on/txt", "off/txt"}) {
    const Ref<UISprite> medal = tab.FindChild(path)->Get<UISprite>();
    medal->SetSpriteName(ReplaceAll(medal->SpriteName(), "off", "on"));
  }
}

}  // namespace

void BigTreasureItem::InitItem(const TreasureIds& bigTresureIndexList) {
  bigTresureIndexList_ = bigTresureIndexList;
  for (std::size_t tab = 0; tab < bigTresureIndexList_.size(); ++tab) {
    if (IsComplete(bigTresureIndexList_[tab])) LightMedal(*tapList_.at(tab));
  }
  ShowTab(0);
}

// The page is at the centre already, so a set that its tab brings up is stamped from here.
void BigTreasureItem::OnTab(int tab) {
  ShowTab(tab);
  CollectCompleteAnimation();
}

void BigTreasureItem::ShowTab(int tab) {
  shownTab_ = tab;
  for (const Ref<SceneObject>& tap : tapList_) SetTabOnOff(*tap, tap == tapList_.at(tab));
  InitTreasureList(bigTresureIndexList_.at(tab));
}

void BigTreasureItem::SetTabOnOff(SceneObject& tap, bool bOn) {
  tap.FindChild("on")->SetActive(bOn);
  tap.FindChild("off")->SetActive(!bOn);
}

void BigTreasureItem::InitTreasureList(int bigTresureItemIndex) {
  const auto* treasure = TreasureMaster::GetTreasureInfo(bigTresureItemIndex);
  // Thrown before the labels and slots are touched.
  if (!treasure) throw std::out_of_range("an area lacks the treasure of a difficulty");
  currentBitTreasureIndex_ = bigTresureItemIndex;
  locationLabel_->SetText(treasure->name_);
  funcLabel_->SetText(BonusText(*treasure));

  // The set ends at its first empty slot.
  const auto& slots = treasure->smallTreasureId_;
  // Slots 4, 5, 0, 0 give the pieces 4 and 5.
  const std::vector<int> pieces(slots.begin(), std::ranges::find(slots, 0));
  // Must be read before the loop below, because SmallTreasureItem::InitItem marks owned pieces as
  // seen and none would then count as new.
  bNewSmallTreasureitem_ =
      pieces.size() == slots.size() && std::ranges::any_of(pieces, [](int piece) {
        return NewMarks(NewMarkManager::TREASURE).IsNewById(std::to_string(piece));
      });
  for (std::size_t slot = 0; slot < slots.size(); ++slot) {
    SmallTreasureItem& item = *smallTreasureItemList_.at(slot);
    item.Owner().SetActive(slot < pieces.size());
    if (slot < pieces.size()) item.InitItem(pieces[slot]);
  }

  const bool allOwned = std::ranges::all_of(
      pieces, [](int piece) { return UserInfoManager::Instance().IsHaveTreasure(piece); });
  // A stamp still waiting from the previous tab would otherwise appear over this set.
  CancelTimedCalls(kStampCall);
  itemGetAnimation->Get<TweenScale>()->SkipToEnd();
  // A freshly completed set keeps its stamp hidden until InvokeAnimation; one completed earlier
  // shows it at once.
  itemGetAnimation->SetActive(allOwned && !bNewSmallTreasureitem_);
}

void BigTreasureItem::CollectCompleteAnimation() {
  if (!IsComplete(currentBitTreasureIndex_)) return;
  // Clearing the flag here keeps a second call, such as centring the page again, from replaying
  // the stamp.
  if (std::exchange(bNewSmallTreasureitem_, false)) {
    CallAfter(kStampDelay, kStampCall, [this] { InvokeAnimation(); });
  }
}

void BigTreasureItem::InvokeAnimation() {
  itemGetAnimation->SetActive(true);
  itemGetAnimation->Get<TweenScale>()->Restart();
}

void BigTreasureItem::Bind(Binder& bind) {
  BIND_FIELD(tapList_);
  BIND_FIELD(locationLabel_);
  BIND_FIELD(funcLabel_);
  BIND_FIELD(smallTreasureItemList_);
  BIND_FIELD(itemGetAnimation);
  BIND_METHOD(OnDifficultNormal);
  BIND_METHOD(OnDifficultHard);
  BIND_METHOD(OnDifficultVeryHard);
}

REGISTER_COMPONENT(BigTreasureItem);
