// SPDX-License-Identifier: GPL-3.0-or-later
// The collection book and the seals that a complete page pays.

#include "network/records/collection_records.h"
#include "network/shared/zeto_utility.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "rules/content/item_function.h"
#include "rules/rule_frame.h"

using namespace rule;
using namespace TemplateText;

namespace {

// One flag a page. A stored flag belongs to its position, not to the page that it names.
CollectionReward Realigned(const CollectionReward& stored,
                           std::span<const rows::CollectionPage> pages) {
  CollectionReward flags = stored;
  // Cuts surplus flags or adds default ones at the end. With three stored flags and five pages,
  // the first three keep their reward and the last two start afresh; the loop then gives all five
  // the ids of their pages.
  flags.field.resize(pages.size());
  for (std::size_t index = 0; index < pages.size(); ++index)
    flags.field[index].collection_id = pages[index].id;
  return flags;
}

// The page lists its units as text with commas: "3,8" is complete only if units 3 and 8 are both
// among the collected ones.
bool IsComplete(const rows::CollectionPage& page, const CollectionUnit& collected) {
  return std::ranges::all_of(Split(page.unit_ids, ','), [&](const std::string& unitId) {
    return FindRow(collected.field, &rows::CollectedUnit::unit_id, ParseInt(unitId)) != nullptr;
  });
}

// Always free seals, whatever kind the page names.
NetworkCommClass::Reward GrantSeals(const UserData& record, const rows::CollectionPage& page,
                                    UserData& changes) {
  const Purse seals = Purse::Seals(record);
  // The names of the two balance keys come from the purse, so it has to be built before this check
  // can ask for them.
  RequireKeys(record, {UserKey::kPlatform, seals.PaidKey(), seals.FreeKey()});
  // Adds what check_max_seal returns for this record, which need not be the page's full
  // reward_count.
  const int free = seals.Free() + ZetoUtility::check_max_seal(record, page.reward_count);
  WriteInt(changes, seals.FreeKey(), free);

  // A reward names the balances as the record does.
  const json::Value reward = json::Object{{"reward_type", ToUpper(page.reward_type)},
                                          {seals.PaidKey(), seals.Paid()},
                                          {seals.FreeKey(), free}};
  return json::FromValue<NetworkCommClass::Reward>(reward);
}

}  // namespace

RuleTask ItemFunction::collection_all(APICollectionAllReq, BackendService& service) {
  const auto titles = co_await backend::ReadTitleData({TitleKey::kCollection});
  if (!titles) co_return service.Fail(SOURCE_ERROR);
  const auto record =
      co_await backend::ReadUserData({UserKey::kCollectionUnit, UserKey::kCollectionReward});
  if (!record) co_return service.Fail(SOURCE_ERROR);

  auto pages = StoredRows<Collection>(*titles);
  // Flags go with pages by position, so the pages need a fixed order before Realigned pairs them.
  // Pages with equal ids stay in table order.
  std::ranges::stable_sort(pages, {}, &rows::CollectionPage::id);
  UserData changes;
  auto flags = ReadModel<CollectionReward>(*record);
  // Only a missing list or a different number of pages leads to a realignment. With equal counts
  // the stored flags are used as they are.
  if (flags.field.empty() || flags.field.size() != pages.size()) {
    flags = Realigned(flags, pages);
    WriteModel(changes, flags);
  }
  auto collected = ReadModel<CollectionUnit>(*record);
  if (collected.field.empty()) {
    // A player without any collected unit gets the starting unit, which is stored as well as
    // shown.
    collected.field.push_back({.unit_id = GAME_START_GET_UNIT_ID_1});
    WriteModel(changes, collected);
  }
  std::vector<rows::ListedPage> listed;
  for (const rows::CollectionPage& page : pages) listed.push_back(Project<rows::ListedPage>(page));
  // Both repairs travel in one set of changes, and the row is built from the repaired values, so
  // the screen shows what is being stored.
  co_return co_await Commit(
      changes, service.Row(rows::CollectionBook{listed, flags.field, collected.field}));
}

RuleTask ItemFunction::collection_reward(APICollectionRewardReq request, BackendService& service) {
  const auto record = co_await backend::ReadUserData(
      {UserKey::kCollectionUnit, UserKey::kCollectionReward, UserKey::kPlatform,
       UserKey::kAndroidSealFree, UserKey::kAndroidSeal, UserKey::kIosSealFree, UserKey::kIosSeal});
  if (!record) co_return service.Fail(SOURCE_ERROR);
  const auto titles = co_await backend::ReadTitleData({TitleKey::kCollection});
  if (!titles) co_return service.Fail(SOURCE_ERROR);

  auto flags = ReadModel<CollectionReward>(*record);
  // Points into the local flags, so that list must not be resized before the flag is set and the
  // model written.
  auto* flag = FindRow(flags.field, &rows::CollectionFlag::collection_id, request.collection_id);
  if (flag && flag->reward != 0) co_return service.Fail(ALREADY_REWARD);
  const auto pages = StoredRows<Collection>(*titles);
  const auto* page = FindRow(pages, &rows::CollectionPage::id, request.collection_id);
  // The flags are created by collection_all, so a player whose book was never listed has none and
  // is refused here, as is an unknown page.
  if (!page || !flag) co_return service.Fail(WRONG_PARAMETER);
  if (!IsComplete(*page, ReadModel<CollectionUnit>(*record)))
    co_return service.Fail(COLLECT_NO_COMPLETE);

  // The flag and the seals go into the same changes and out in one Write. Written apart, a failure
  // between them could pay a page twice or mark it without paying.
  flag->reward = 1;
  UserData changes;
  WriteModel(changes, flags);
  const NetworkCommClass::Reward reward = GrantSeals(*record, *page, changes);
  if (!co_await Write(changes)) co_return service.Fail(SOURCE_ERROR);
  // Logged only after the write succeeded, so a grant that was not stored leaves no entry.
  LogFreeGrant("add_seal_log", page->reward_count, "collection");
  co_return service.Row(rows::CollectionGrant{request.collection_id, {reward}});
}
