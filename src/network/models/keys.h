// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The keys of a player's user data.
namespace UserKey {

// Written at registration.
inline constexpr char kPlayerId[] = "player_id";
inline constexpr char kNickname[] = "nickname";
inline constexpr char kPlatform[] = "platform";
inline constexpr char kProfileUnitId[] = "profile_unit_id";
inline constexpr char kCoin[] = "coin";
inline constexpr char kCoinFree[] = "coin_free";
inline constexpr char kAndroidSeal[] = "android_seal";
inline constexpr char kAndroidSealFree[] = "android_seal_free";
inline constexpr char kIosSeal[] = "ios_seal";
inline constexpr char kIosSealFree[] = "ios_seal_free";
inline constexpr char kUnit[] = "unit";
inline constexpr char kTeam[] = "team";
inline constexpr char kCurrentTeam[] = "current_team";
// inline makes one array serve every source file that includes this header. Being constexpr lets a
// key be a template argument, as here in PlayerItemModel.
inline constexpr char kItem[] = "item";
inline constexpr char kLevel[] = "level";
inline constexpr char kExp[] = "exp";
inline constexpr char kStageId[] = "stage_id";
inline constexpr char kRaidPt[] = "raid_pt";
inline constexpr char kHeart[] = "heart";
inline constexpr char kHeartRechargeTime[] = "heart_recharge_time";
inline constexpr char kRaidHeart[] = "raid_heart";
inline constexpr char kRaidHeartRechargeTime[] = "raid_heart_recharge_time";
inline constexpr char kClearTicket[] = "clear_ticket";
inline constexpr char kPvpTicket[] = "pvp_ticket";
inline constexpr char kTutorialStep[] = "tutorial_step";
inline constexpr char kPublicId[] = "public_id";
// PlayerDataModel pairs this key with a row that has both support_id and support_pwd, although
// support_pwd is also a key of its own.
inline constexpr char kSupportId[] = "support_id";
inline constexpr char kSupportPwd[] = "support_pwd";
inline constexpr char kMonthlyTicketExpiryAt[] = "monthly_ticket_expiry_at";
inline constexpr char kPvpExpiryAt[] = "pvp_expiry_at";
inline constexpr char kTreasure[] = "treasure";
inline constexpr char kEventStageStepClear[] = "event_stage_step_clear";
inline constexpr char kRaidDiscovery[] = "raid_discovery";
// Two row types share this key: StoredBooster has expiry_at as text and TimedBooster has it as a
// DateTime. A change to the stored form must suit both.
inline constexpr char kBooster[] = "booster";
// Rows pair a difficulty with a stage_id, whereas event_stage_step_clear rows give the highest
// step cleared in an event.
inline constexpr char kStageStepClear[] = "stage_step_clear";
inline constexpr char kRaidAppearances[] = "raid_appearances";
inline constexpr char kDailyBonus[] = "daily_bonus";
// PlayerGiftModel and Gift both use this key, but TextGift has no receive_date and has its dates
// as text.
inline constexpr char kGift[] = "gift";

// Created when first needed.
inline constexpr char kLastLogin[] = "last_login";
inline constexpr char kUpgrade[] = "upgrade";
// Holds when each kind of video was last rewarded, not when a wait ends, so the wait has to be
// added to it.
inline constexpr char kVideoCooldown[] = "video_cooldown";
inline constexpr char kLoginEvent[] = "login_event";
inline constexpr char kMissionRecord[] = "mission_record";
inline constexpr char kMissionReward[] = "mission_reward";
// A snapshot, not a count for the day: with stage_clear at 9 here and 12 in mission_record, 3
// stages were cleared since the day began.
inline constexpr char kDailyRecord[] = "daily_record";
inline constexpr char kWeeklyRecord[] = "weekly_record";
inline constexpr char kPushToken[] = "push_token";
inline constexpr char kMinigame[] = "minigame";
// PlayerCollectionUnit uses this key and CollectionUnit uses collection_unit. Both have
// CollectedUnit rows, so the row type does not tell them apart.
inline constexpr char kCollection[] = "collection";
inline constexpr char kCollectionUnit[] = "collection_unit";
inline constexpr char kCollectionReward[] = "collection_reward";
inline constexpr char kStageBattleLog[] = "stage_battle_log";

}  // namespace UserKey

// The keys of the title data, which is the same for all players.
namespace TitleKey {
// Same text as UserKey::kUnit, so the namespace tells the two apart. The same holds for upgrade,
// item, collection, daily_bonus and login_event.
inline constexpr char kUnit[] = "unit";
inline constexpr char kUnitSellPrice[] = "unit_sell_price";
inline constexpr char kUnitExpMaster[] = "unit_exp_master";
// The text ends in _m, unlike the constant's name. PlayerExpModel rows keep the total alone, so a
// level there follows from the row's position.
inline constexpr char kPlayerExp[] = "player_exp_m";
inline constexpr char kUnitGrowTypeValue[] = "unit_grow_type_value";
inline constexpr char kUnitLeaderSkill[] = "unit_leader_skill";
inline constexpr char kCompositionRareExp[] = "composition_rare_exp";
inline constexpr char kCompositionUnitScPercent[] = "composition_unit_sc_percent";
inline constexpr char kUpgrade[] = "upgrade";
inline constexpr char kItem[] = "item";
inline constexpr char kStage[] = "stage";
inline constexpr char kBigTreasure[] = "big_treasure";
inline constexpr char kSmallTreasure[] = "small_treasure";
// A row with rate 30 and max_rate 1000 stands for a 3 percent chance, so rate means nothing
// without max_rate.
inline constexpr char kStageTreasure[] = "stage_treasure";
inline constexpr char kEventStage[] = "event_stage";
inline constexpr char kEventStageStep[] = "event_stage_step";
// EventAll has value as a number and dates as DateTime, while TitleDataEvent has all three as
// text.
inline constexpr char kEvent[] = "event";
inline constexpr char kNoticeBanner[] = "notice_banner";
inline constexpr char kGashapon[] = "gashapon";
inline constexpr char kGashaponRarityProbability[] = "gashapon_rarity_probability";
inline constexpr char kGashaponProbability[] = "gashapon_probability";
inline constexpr char kCollection[] = "collection";
inline constexpr char kBeginnerMission[] = "beginner_mission";
inline constexpr char kNormalMission[] = "normal_mission";
inline constexpr char kDailyMission[] = "daily_mission";
inline constexpr char kWeeklyMission[] = "weekly_mission";
inline constexpr char kDailyBonus[] = "daily_bonus";
inline constexpr char kLoginEvent[] = "login_event";
inline constexpr char kMessage[] = "message";
inline constexpr char kScCommonValue[] = "sc_common_value";
inline constexpr char kVersionMaster[] = "version_master";
inline constexpr char kAssetBundleAndroid[] = "asset_bundle_android";
inline constexpr char kTips1[] = "tips1";
inline constexpr char kTips2[] = "tips2";
inline constexpr char kFaq[] = "faq";
inline constexpr char kNpcFriendIdList[] = "npc_friend_id_list";
inline constexpr char kNgWord[] = "ng_word";  // a plain array of texts
}  // namespace TitleKey

// The backend's store catalogues.
namespace CatalogName {
inline constexpr char kCoin[] = "coin";
inline constexpr char kHeart[] = "heart";
inline constexpr char kItem[] = "item";
// The capital B sets this apart from UserKey::kBooster, so neither constant can stand in for the
// other where letter case counts.
inline constexpr char kBooster[] = "Booster";
}  // namespace CatalogName
