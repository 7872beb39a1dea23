// SPDX-License-Identifier: GPL-3.0-or-later
#include "shop/booster/booster_activation.h"

#include "framework/player/user_info_manager.h"
#include "network/models/keys.h"
#include "network/models/player_models.h"
#include "network/models/shop_models.h"
#include "network/models/stored_data.h"
#include "network/shared/purse.h"
#include "network/shared/template_text.h"
#include "platform/backend/backend.h"
#include "platform/engine/clog.h"
#include "platform/json/json.h"
#include "platform/text/format.h"
#include "platform/text/strings.h"

namespace {

using enum BoosterActivation::Outcome;
using namespace UserKey;

// Starts a timed booster for the player: reads the catalogue, the server's time and the player's
// record, then charges the seals and stores the new expiry. Each read must succeed before the next
// begins, and a failed one ends the attempt through a logged error and an outcome. The purse and
// the booster list are worked on as local copies, so nothing counts until the single write has
// succeeded. Only then are the purchase logs sent and the shared profile brought up to date.
BoosterActivation Stop(const std::string& reason, BoosterActivation::Outcome outcome = FAILED) {
  CLog::Error(reason);
  return {outcome};
}

// Items whose custom data does not read as a booster are skipped. The loop runs to the end, so if
// two items had the same id the later one would win.
std::optional<Booster> FindProduct(const backend::Catalog& catalog, int id) {
  std::optional<Booster> found;
  for (const backend::CatalogItem& item : catalog.items) {
    const auto product = json::TryRead<Booster>(item.custom_data);
    if (product && product->id == id) found = product;
  }
  return found;
}

bool HasKnownPlatform(const UserData& record) {
  const std::string platform = ToUpper(ReadText(record, kPlatform));
  return platform == TemplateText::OS_ANDROID || platform == TemplateText::OS_IOS;
}

// Returns a reference into the list, adding an entry with no expiry when the category is new.
// Adding another entry while the reference is held could leave it dangling.
rows::StoredBooster& EntryFor(PlayerBoosterModel& boosters, const std::string& category) {
  const auto entry = std::ranges::find(boosters.field, category, &rows::StoredBooster::category);
  return entry != boosters.field.end() ? *entry : boosters.field.emplace_back(category, "");
}

void LogPurchase(const UserData& record, const Booster& product, const Purse& seals) {
  UserInfoManager& user = UserInfoManager::Instance();
  const std::string platform = ReadText(record, kPlatform);
  user.SendEventLog("booster_log", json::Object{{"player_id", ReadText(record, kPlayerId)},
                                                {"booster_id", product.id},
                                                {"category", ToUpper(product.category)},
                                                {"count", seals.PaidSpent()},
                                                {"count_free", seals.FreeSpent()},
                                                {"Platform", platform}});
  user.SendEventLog("used_seal_log", json::Object{{"count", seals.PaidSpent()},
                                                  {"count_free", seals.FreeSpent()},
                                                  {"type", "booster"},
                                                  {"Platform", platform},
                                                  {"mixed_id", product.id}});
}

// The seconds left are measured from the server's time, not the device's. An expiry one hour after
// now gives 3600, and a fraction of a second is cut off.
void TakeIntoProfile(const UserData& record, const rows::StoredBooster& booster, DateTime now) {
  UserInfoManager& user = UserInfoManager::Instance();
  user.TakeSeals(BalancesOf(record));
  user.BoosterCategory = booster.category;
  user.boosterTimeStamp_ = now;
  user.boosterExpiry_at_ = DateTime::Parse(booster.expiry_at);
  user.BoosterSec = static_cast<int>((user.boosterExpiry_at_ - now).TotalSeconds());
}

// The parameters are taken by value because the coroutine suspends at the write, and references to
// the caller's objects might not outlive that.
TaskOf<BoosterActivation> Buy(Booster product, UserData record, DateTime now) {
  Purse seals = Purse::Seals(record);
  // Spend changes only this local purse. The record sees the new balance at StoreIn, so leaving
  // before that costs the player nothing.
  if (!HasKnownPlatform(record) || !seals.Spend(product.seal)) {
    co_return Stop(FormatText("Not enough seal: need {0}, have {1}", product.seal, seals.Total()),
                   NOT_ENOUGH_SEAL);
  }

  auto boosters = ReadModel<PlayerBoosterModel>(record);
  rows::StoredBooster& entry = EntryFor(boosters, ToUpper(product.category));
  // An expiry that does not parse becomes the default DateTime and counts as run out. One that
  // equals now still counts as running.
  if (DateTime::TryParse(entry.expiry_at).value_or(DateTime()) >= now) {
    CLog::Log("already activating booster");
    TakeIntoProfile(record, entry, now);
    co_return BoosterActivation{ALREADY_RUNNING, now};
  }

  // The changes go into a copy, as the untouched record is needed below to tell which entries
  // changed.
  UserData after = record;
  entry.expiry_at = now.AddSeconds(product.time_second).ToString();
  seals.StoreIn(after);
  WriteModel(after, boosters);
  const auto written = co_await backend::WriteUserData(ChangedEntries(record, after));
  // A failed write leaves before the logs and the profile, so neither shows a purchase that was
  // not stored.
  if (!written) co_return Stop(written.Failure().message);

  LogPurchase(after, product, seals);
  TakeIntoProfile(after, entry, now);
  co_return BoosterActivation{STARTED, now};
}

}  // namespace

TaskOf<BoosterActivation> ActivateBooster(int boosterId) {
  const auto catalog = co_await backend::ReadCatalog(CatalogName::kBooster);
  if (!catalog) co_return Stop(catalog.Failure().message);
  const std::optional<Booster> product = FindProduct(*catalog, boosterId);
  if (!product) co_return Stop("Invalid booster id");

  const auto now = co_await backend::ReadServerTime();
  if (!now) co_return Stop(now.Failure().message);
  // Later steps see only the keys asked for here: the platform check, the purse, the booster list
  // and the purchase log all read from this record.
  const auto record = co_await backend::ReadUserData(
      {kPlayerId, kPlatform, kBooster, kIosSeal, kIosSealFree, kAndroidSeal, kAndroidSealFree});
  if (!record) co_return Stop(record.Failure().message);
  co_return co_await Buy(*product, *record, *now);
}
