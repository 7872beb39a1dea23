// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/lobby/lobby_menu_button.h"

#include "framework/catalogue/collection_manager.h"
#include "framework/catalogue/sc_comm_valuse.h"
#include "framework/catalogue/upgrade_table_manager.h"
#include "framework/player/user_info_manager.h"
#include "framework/services/sound_manager.h"
#include "network/records/api_command.h"
#include "network/records/player_records.h"
#include "platform/engine/binder.h"
#include "platform/time/device_clock.h"
#include "platform/ui/ui_tween.h"
#include "rules/player/player_function.h"
#include "startup/lobby/lobby_request.h"

namespace {

// Decides which marks the menu button and the entries of its menu wear. GetMarkData clears
// isMark_, lets each check show its own mark through ShowMark, which also adds the result to
// isMark_, and finally shows the button's mark if any check found something. The shop stands
// apart: its state depends on a server answer and perhaps a timer, so CheckShop lights the
// button's mark directly.
constexpr int kUpgradeKinds = 3;
constexpr float kTapGuardSeconds = 1;
constexpr char kCheckShop[] = "CheckShop";

// Gives the seconds until a video can be watched again, negative once the wait is over. With a
// cool time of 300, a video watched 100 seconds ago gives 200, and one watched 400 seconds ago
// gives -100. Text that cannot be parsed counts as the default DateTime.
double SecondsLeft(const std::string& watchedAt, float coolTime) {
  const DateTime watched = DateTime::TryParse(watchedAt).value_or(DateTime());
  return coolTime - (DeviceClock::UtcNow() - watched).TotalSeconds();
}

}  // namespace

void LobbyManuPanel::ShowPanel() {
  Owner().SetActive(true);
  SoundManager::Instance().PlayEffect(SoundManager::MENU_OPEN);
  Get<TweenScale>()->Restart();
}

void LobbyMenuButton::OnClick() {
  // The exchange returns the old value while setting the flag, so further taps are dropped until
  // the timed call below lowers it a second later.
  if (std::exchange(bClick, true)) return;
  panel->ShowPanel();
  GetMarkData();
  CallAfter(kTapGuardSeconds, "InvokeReset", [this] { bClick = false; });
}

void LobbyMenuButton::GetMarkData() {
  // This has to come before the checks, as ShowMark can only raise the flag and a mark from the
  // last round would otherwise stay.
  isMark_ = false;
  CheckUpgrade();
  CheckUnit();
  CheckCollection();
  RequestVideoTime();
  CheckGift();
  CheckOption();
  newMark_->SetActive(isMark_);
}

void LobbyMenuButton::ShowMark(SceneObject& mark, NewMarkManager::Kind kind) {
  const bool isNew = NewMarks(kind).IsNew();
  mark.SetActive(isNew);
  isMark_ |= isNew;
}

void LobbyMenuButton::CheckUpgrade() {
  const UserInfoManager& user = UserInfoManager::Instance();
  std::vector<std::string> affordable;
  for (int kind = 0; kind < kUpgradeKinds; ++kind) {
    const int level = user.GetUpgradeLevel(kind);
    // Both comparisons are strict: a price of 500 needs at least 501 coins, and an upgrade already
    // at the player's own level does not count.
    if (UpgradeTableManager::Instance().GetPrice(level) < user.TotalCoin() && level < user.Level) {
      affordable.push_back(std::to_string(kind));
    }
  }
  // The whole list goes over at once, even when empty, so that kinds no longer affordable are not
  // among those kept.
  NewMarks(NewMarkManager::TOWER).KeepOnly(affordable);
  ShowMark(*towerMark_, NewMarkManager::TOWER);
}

void LobbyMenuButton::CheckCollection() {
  const CollectionManager& collections = CollectionManager::Instance();
  const auto isCollected = [](int unitId) {
    return UserInfoManager::Instance().CheckUnitCollection(unitId);
  };
  for (const int id : collections.GetCollectionIdList()) {
    // One missing unit is enough to leave the collection out. A collection with an empty unit list
    // would count as complete.
    if (std::ranges::all_of(collections.GetCollection(id)->unitList_, isCollected)) {
      NewMarks(NewMarkManager::COLLECTION).AddData(std::to_string(id));
    }
  }
  ShowMark(*collectionMark_, NewMarkManager::COLLECTION);
}

void LobbyMenuButton::RequestVideoTime() {
  RequestQuietly<APIVideoCooldownRes>(APICommand::PLAYER_VIDEO_COOLDOWN,
                                      PlayerFunction::player_video_cooldown)
      .Then(WhileAlive([this](const auto& answer) {
        // Only the first row is used. Without an answer, or with no rows, the shop mark and any
        // pending timer stay as they are.
        if (answer && !answer->field.empty()) AwaitShopVideo(answer->field.front());
      }));
}

void LobbyMenuButton::AwaitShopVideo(const rows::VideoTimes& watched) {
  // The shortest of the three waits decides, since one available video is enough. Waits of 120, 45
  // and 60 hide the mark and show it after 45 seconds; if one of them were -5, it would show at
  // once.
  const double waitTime =
      std::min({SecondsLeft(watched.shop_dia, ScCommValuse::Get().seal_video_cool_time),
                SecondsLeft(watched.shop_coin, ScCommValuse::Get().coin_video_cool_time),
                SecondsLeft(watched.shop_heart, ScCommValuse::Get().heart_video_cool_time)});
  // Every GetMarkData leads here again, so the earlier timer is dropped first; otherwise it could
  // light the mark on the strength of outdated times.
  CancelTimedCalls(kCheckShop);
  if (waitTime < 0) return CheckShop();
  shopMark_->SetActive(false);
  CallAfter(static_cast<float>(waitTime), kCheckShop, [this] { CheckShop(); });
}

void LobbyMenuButton::CheckShop() {
  shopMark_->SetActive(true);
  newMark_->SetActive(true);
}

void LobbyMenuButton::Bind(Binder& bind) {
  BIND_FIELD(panel);
  BIND_FIELD(newMark_);
  BIND_FIELD(towerMark_);
  BIND_FIELD(unitMark_);
  BIND_FIELD(collectionMark_);
  BIND_FIELD(shopMark_);
  BIND_FIELD(giftMark_);
  BIND_FIELD(optionMark_);
  BIND_METHOD(OnClick);
}

REGISTER_COMPONENT(LobbyManuPanel);
REGISTER_COMPONENT(LobbyMenuButton);
