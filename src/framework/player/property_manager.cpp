// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/player/property_manager.h"

#include "framework/dialogs/open_shop.h"
#include "framework/player/user_info_manager.h"
#include "framework/ui/displays.h"
#include "platform/engine/binder.h"
#include "platform/engine/clog.h"
#include "platform/engine/game_time.h"
#include "platform/engine/template.h"
#include "platform/ui/ui_widget.h"

namespace {

// Rebuilds the currency bar when a scene loads and then polls the profile for the values to show.
// A scene takes part through an object tagged kBarTag, whose PropertySetting turns its switches
// into a set of flags. ShowSetting instantiates the flagged templates from right to left under the
// bar's anchor, and Update rescales that anchor and refreshes the counters. The manager outlives
// its scenes, so each load first clears the counters of the one before.
constexpr char kBarTag[] = "Property";
constexpr float kRefreshInterval = 0.1f;
constexpr float kNarrowAspect = 1.4f;
constexpr float kNarrowScale = 0.76f;

void LeadToShop(Ref<DisplayBase> display, ShopTab tab) {
  // A counter that was not placed is null and gets no link to the shop.
  if (display) display->OnClickAction_.Add(*display, [tab] { OpenShop(tab); });
}

// Destroys the object that carries the counter, not just the component, and empties the reference
// so that later null checks skip it.
template <class T>
void Remove(Ref<T>& display) {
  if (display) display->Owner().Destroy();
  display = nullptr;
}

}  // namespace

int PropertySetting::Flags() const {
  using enum PropertyManager::Display;
  // Each switch counts as 0 or 1 and so drops or keeps its bit: coins and hearts together give 1 |
  // 4 = 5.
  return coinDisplay_ * COIN | sealDisplay_ * SEAL | heartDisplay_ * HEART |
         raidHeartDisplay_ * RAID_HEART | clearTicketDisplay_ * CLEAR_TICKET;
}

void PropertySetting::Bind(Binder& bind) {
  BIND_FIELD(coinDisplay_);
  BIND_FIELD(sealDisplay_);
  BIND_FIELD(heartDisplay_);
  BIND_FIELD(raidHeartDisplay_);
  BIND_FIELD(clearTicketDisplay_);
}

void PropertyManager::OnSceneLoaded(int) {
  ClearDisplay();
  const Ref<SceneObject> bar = Scene::FindByTag(kBarTag);
  if (!bar) return;
  // A tagged bar without a PropertySetting stays empty until ShowSetting is called directly.
  if (const auto setting = bar->Get<PropertySetting>()) ShowSetting(setting->Flags());
}

// The edge in right is shared by successive calls and moves left with each counter placed. From 0,
// with a width of 120 and a clearance of 10, the counter goes to -60 and the edge to -130. A
// counter that is not flagged or has no template leaves the edge alone, so no gap appears.
template <class T>
Ref<T> PropertyManager::Place(Display display, const TemplatePtr& source, SceneObject& anchor,
                              float& right) {
  if (!(nowDisplayFlag_ & display) || !source) return {};
  const Ref<SceneObject> counter = Instantiate(source, anchor);
  const float half = std::trunc(counter->Get<UIWidget>()->Size().x / 2);
  counter->SetLocalPosition(Vec2{right - half, 0});
  right -= 2 * half + static_cast<float>(xClearance_);
  return counter->Get<T>();
}

void PropertyManager::ShowSetting(int displayFlag) {
  nowDisplayFlag_ = displayFlag;
  const Ref<SceneObject> bar = Scene::FindByTag(kBarTag);
  if (!bar) {
    CLog::Warning("Not Found Property Panel");
    return;
  }
  SceneObject& anchor = *bar->FindChild("Anchors");
  anchor_ = anchor;
  FitToScreen();

  // The order of the calls is the order on the screen: clear tickets at the far right, hearts at
  // the left.
  float right = 0;
  clearTicketDisplay_ =
      Place<ClearTicketDisplay>(CLEAR_TICKET, clearTicketDisplayOb_, anchor, right);
  sealDisplay_ = Place<SealDisplay>(SEAL, sealDisplayOb_, anchor, right);
  coinDisplay_ = Place<CoinDisplay>(COIN, coinDisplayOb_, anchor, right);
  raidHeartDisplay_ = Place<HeartDisplay>(RAID_HEART, raidHeartDisplayOb_, anchor, right);
  heartDisplay_ = Place<HeartDisplay>(HEART, heartDisplayOb_, anchor, right);
  LeadToShop(sealDisplay_, ShopTab::SEAL);
  LeadToShop(coinDisplay_, ShopTab::COIN);
  LeadToShop(heartDisplay_, ShopTab::HEART);
  // Fills the new counters at once rather than at the next interval.
  Refresh();
}

void PropertyManager::ClearDisplay() {
  Remove(heartDisplay_);
  Remove(raidHeartDisplay_);
  Remove(coinDisplay_);
  Remove(sealDisplay_);
  Remove(clearTicketDisplay_);
}

void PropertyManager::ChangeHeart(Display heartDisplay) {
  const Display other = heartDisplay == HEART ? RAID_HEART : HEART;
  // With coins and raid hearts shown, 1 | 8 = 9, a change to HEART gives 5. When the other kind is
  // not shown, the set stays as it is.
  if (nowDisplayFlag_ & other) nowDisplayFlag_ = (nowDisplayFlag_ & ~other) | heartDisplay;
  // ShowSetting overwrites the references without destroying their objects, so the old counters
  // have to go first.
  ClearDisplay();
  ShowSetting(nowDisplayFlag_);
}

void PropertyManager::CoinSubtraction(int value) {
  if (coinDisplay_) coinDisplay_->SetSubtraction(value);
}

int PropertyManager::GetCoinSubtraction() const {
  return coinDisplay_ ? coinDisplay_->GetSubtraction() : 0;
}

void PropertyManager::Update() {
  FitToScreen();
  if (Time::Now() - timer_ > kRefreshInterval) Refresh();
}

// A squarer screen shows the counters smaller, also when a window has just become one.
void PropertyManager::FitToScreen() {
  if (!anchor_) return;
  // An aspect of 4:3, about 1.33, gives 0.76, and 16:9, about 1.78, gives 1.
  const float scale = Screen::Aspect() < kNarrowAspect ? kNarrowScale : 1;
  if (anchor_->LocalScale().x != scale) anchor_->SetLocalScale({scale, scale, 1});
}

void PropertyManager::Refresh() {
  const Ref<UserInfoManager> user = UserInfoManager::Existing();
  // Without a profile the timer is not restarted, so once the interval has passed each Update
  // tries again.
  if (!user) return;
  if (coinDisplay_) coinDisplay_->SetValue(user->TotalCoin());
  if (sealDisplay_) sealDisplay_->SetSeal(user->TotalSeal());
  if (heartDisplay_) heartDisplay_->SetHeart(user->Heart, user->LeftHeartChargeSec);
  if (raidHeartDisplay_) raidHeartDisplay_->SetHeart(user->RaidHeart, user->LeftRaidHeartChargeSec);
  if (clearTicketDisplay_) clearTicketDisplay_->SetClearTicket(user->ClearTicket);
  timer_ = Time::Now();
}

void PropertyManager::Bind(Binder& bind) {
  BIND_FIELD(xClearance_);
  BIND_FIELD(coinDisplayOb_);
  BIND_FIELD(sealDisplayOb_);
  BIND_FIELD(heartDisplayOb_);
  BIND_FIELD(raidHeartDisplayOb_);
  BIND_FIELD(clearTicketDisplayOb_);
}

REGISTER_COMPONENT(PropertySetting);
REGISTER_COMPONENT(PropertyManager);
