// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "network/shared/game_values.h"

// The values and words that rules, server and screens share. A group of values is a namespace, as
// in TemplateText::GAME_VALUE::MAX_COIN. The numbers are in game_values.h.
namespace TemplateText {

// Battle kinds and statuses.
inline constexpr char BATTLE_STATUS_PLAYING[] = "PLAYING";
// A raid uses SUCCEED and FAILED where a battle uses WIN and LOSE, so the two sets of statuses
// cannot stand in for each other.
inline constexpr char BATTLE_STATUS_WIN[] = "WIN";
inline constexpr char BATTLE_STATUS_LOSE[] = "LOSE";
// In lower case, unlike the other statuses here. The case is part of the value: a plain comparison
// with "RETIRE" does not match.
inline constexpr char BATTLE_STATUS_RETIRE[] = "retire";
inline constexpr char BATTLE_STATUS_FORCEDISCONNECT[] = "FORCE_DISCONNECT";
inline constexpr char BATTLE_STATUS_INVALID_DATA[] = "INVALID_DATA";
inline constexpr char BATTLE_STATUS_SYSTEM_ERROR[] = "SYSTEM_ERROR";
inline constexpr char BATTLE_OVER_EXPIRY_TIME[] = "OVER_EXPIRY_TIME";
inline constexpr char BATTLE_TYPE_STAGE[] = "STAGE";
inline constexpr char BATTLE_TYPE_RAID[] = "RAID";
inline constexpr char BATTLE_TYPE_INFINITY[] = "INFINITY";
inline constexpr char BATTLE_TYPE_PVP[] = "PVP";
// The battle kind is "EVENT", whereas the gift source GIFT_FROM_EVENT_STAGE is "EVENT_STAGE". One
// cannot be passed where the other is compared.
inline constexpr char BATTLE_TYPE_EVENT_STAGE[] = "EVENT";
// The same text as BATTLE_STATUS_PLAYING, so a status alone does not tell a raid from a battle.
inline constexpr char RAID_STATUS_PLAYING[] = "PLAYING";
inline constexpr char RAID_STATUS_SUCCEED[] = "SUCCEED";
inline constexpr char RAID_STATUS_FAILED[] = "FAILED";

// Missions.
inline constexpr char BEGINNER_MISSION[] = "BEGINNER_MISSION";
inline constexpr char DAILY_MISSION[] = "DAILY_MISSION";
inline constexpr char WEEKLY_MISSION[] = "WEEKLY_MISSION";
inline constexpr char NORMAL_MISSION[] = "NORMAL_MISSION";
inline constexpr char MISSION_STAGE_CLEAR[] = "stage_clear";
// The beginner, common and weekly keys share one text. Whoever stores or looks one up must keep
// the mission group beside it to tell them apart.
inline constexpr char MISSION_BEGINNER_COMPLETE[] = "complete";
inline constexpr char MISSION_COMMON_COMPLETE[] = "complete";
inline constexpr char MISSION_WEEKLY_COMPLETE[] = "complete";

// Message keys.
inline constexpr char DAILY_BONUS[] = "DAILY_BONUS";
inline constexpr char MSG_FRIEND_REQUEST[] = "FRIEND_REQUEST";
inline constexpr char MSG_FRIEND_ACCEPT[] = "FRIEND_ACCEPT";
// Equal in text to DAILY_BONUS above and to GIFT_FROM_DAILY_BONUS below. Changing one alone would
// part values that match today.
inline constexpr char MSG_DAILY_BONUS[] = "DAILY_BONUS";
inline constexpr char MSG_RAID_REWARD[] = "RAID_REWARD";
inline constexpr char MSG_INFINITY_REWARD[] = "INFINITY_REWARD";
inline constexpr char MSG_LEVELUP_REWARD[] = "LEVELUP_REWARD";

// Products and platforms.
inline constexpr char MINI_GAME1[] = "LOADING_COIN";
inline constexpr char SEAL_PRODUCT_TYPE_ALL[] = "ALL";
inline constexpr char SEAL_PRODUCT_TYPE_SEAL[] = "SEAL";
inline constexpr char SEAL_PRODUCT_TYPE_MONTHLY_TICKET[] = "MONTHLY_TICKET";
inline constexpr char OS_ALL[] = "ALL";
inline constexpr char OS_ANDROID[] = "ANDROID";
inline constexpr char OS_IOS[] = "IOS";
inline constexpr char APP_KEY[] = "ZETO";
inline constexpr char CURRENCY_SYMBOL_YEN[] = "¥";
inline constexpr char CURRENCY_CODE_YEN[] = "YEN";

// Keys of save files and preferences.
inline constexpr char EXIST_SAVE[] = "exist";
// These words are the keys under which values are kept. With another spelling, a lookup misses
// what was saved under the old one.
inline constexpr char BACKGROUND_MUSIC[] = "bgm";
inline constexpr char SOUND_EFFECT[] = "se";
inline constexpr char NOTIFICATION[] = "noti";
inline constexpr char BATTLE_MAINTENANCE[] = "battle_maintenance";
inline constexpr char CONFIRM_AGE[] = "confirmed";

// Reward kinds.
inline constexpr char ITEM[] = "ITEM";
// These kinds have to stay in upper case. IsRewardKind raises the incoming "coin" to "COIN" but
// leaves this side alone, so a constant "Coin" would match nothing.
inline constexpr char COIN[] = "COIN";
inline constexpr char UNIT[] = "UNIT";
// ZetoUtility::reward has no branch for this kind, nor for MAIL below, and refuses both with
// INVALID_REWARD_TYPE.
inline constexpr char RAID_PT[] = "RAID_PT";
inline constexpr char CLEAR_TICKET[] = "CLEAR_TICKET";
inline constexpr char HEART[] = "HEART";
inline constexpr char RAID_HEART[] = "RAID_HEART";
inline constexpr char SEAL[] = "SEAL";
// The one kind that ZetoUtility::reward adds without a cap.
inline constexpr char EXP[] = "EXP";
inline constexpr char MAIL[] = "MAIL";

namespace UPGRADE {
// The upgrade names are in lower case, unlike the reward kinds, and are not meant for
// IsRewardKind, which raises its input first.
inline constexpr char sigen_speed[] = "sigen_speed";
inline constexpr char sigen_max[] = "sigen_max";
inline constexpr char tower_hp[] = "tower_hp";
}  // namespace UPGRADE

namespace GASHAPON::TYPE {
inline constexpr char RARE[] = "RARE";
// Inside this namespace the name hides TemplateText::UNIT. The text is the same, but here it is a
// kind of draw.
inline constexpr char UNIT[] = "UNIT";
}  // namespace GASHAPON::TYPE

namespace GAME_ITEM {
inline constexpr char HEART[] = "HEART";
inline constexpr char RAID_HEART[] = "RAID_HEART";
}  // namespace GAME_ITEM

namespace MESSAGE {
inline constexpr char APP_EVENT[] = "APP_EVENT";
}  // namespace MESSAGE

namespace BOOSTER {
inline constexpr char PLAYER_UNIT_EXP[] = "PLAYER_UNIT_EXP";
inline constexpr char PLAYER_EXP[] = "PLAYER_EXP";
inline constexpr char UNIT_EXP[] = "UNIT_EXP";
}  // namespace BOOSTER

namespace SERVER {
inline constexpr char CLOSE[] = "CLOSE";
inline constexpr char REAL[] = "REAL";
inline constexpr char STAGING[] = "STAGING";
}  // namespace SERVER

// How many days gifts and mail stay in the box, and where a gift came from.
namespace GIFT {
// Counted in days, as is the longer period for mail. StringMessage::GIFT_STORAGE_DAY_NOTICE has a
// place for such a number.
inline constexpr int DEFAULT_ARCHIVE_DATE = 7;
inline constexpr int MAIL_ARCHIVE_DATE = 30;
inline constexpr char GIFT_FROM_RAID_BATTLE[] = "RAID_BATTLE";
inline constexpr char GIFT_FROM_INFINITY_BATTLE[] = "INFINITY_BATTLE";
inline constexpr char GIFT_FROM_PVP_BATTLE[] = "PVP_BATTLE";
inline constexpr char GIFT_FROM_STAGE_BATTLE[] = "STAGE_BATTLE";
inline constexpr char GIFT_FROM_EVENT_STAGE[] = "EVENT_STAGE";
inline constexpr char GIFT_FROM_LEVELUP[] = "LEVELUP";
inline constexpr char GIFT_FROM_APP_EVENT[] = "APP_EVENT";
// ZetoUtility::reward compares its reason with this text, letter case included. A match sends
// stones to add_seal, and another reason sends them to add_seal_free.
inline constexpr char GIFT_FROM_MONTHLY_TICKET[] = "MONTHLY_TICKET";
inline constexpr char GIFT_FROM_DAILY_BONUS[] = "DAILY_BONUS";
inline constexpr char GIFT_FROM_LOGIN_EVENT[] = "LOGIN_EVENT";
inline constexpr char GIFT_FROM_PROMOTION_CODE[] = "LOGIN_EVENT";
inline constexpr char GIFT_FROM_GM[] = "GM";
}  // namespace GIFT

// The entries are pointers, so == between one of them and another char pointer compares addresses.
// Wrap one side in a string_view to compare the ids. The size is spelled out: a fifth name without
// a new size does not compile, and a larger size without names leaves null pointers.
inline constexpr std::array<const char*, 4> NPC_FRIEND_ID_LIST = {"NPC1", "NPC2", "NPC3", "NPC4"};

// Screen texts.
inline constexpr char MISSION_REWARD_MSG_COIN[] = "夢の欠片を";
// Pieces of one sentence with the values between them: item name, this piece, count, next piece.
// For three of an item this gives "name" + を + 3 + 個ゲットしたゾ！, the wording of RECV_ITEM_REWAD.
inline constexpr char MISSION_REWARD_MSG_ITEM_1[] = "を";
inline constexpr char MISSION_REWARD_MSG_ITEM_2[] = "個ゲットしたゾ！";
inline constexpr char MISSION_REWARD_MSG_HEART_1[] = "ペタロを";
inline constexpr char MISSION_REWARD_MSG_HEART_2[] = "本ゲットしたゾ！";
inline constexpr char MISSION_REWARD_MSG_SEAL_1[] = "夢の石を";
inline constexpr char MISSION_REWARD_MSG_SEAL_2[] = "個ゲットしたゾ！";
inline constexpr char MISSION_REWARD_MSG_CLEARTICKET_1[] = "クリアパスを";
inline constexpr char MISSION_REWARD_MSG_CLEARTICKET_2[] = "枚ゲットしたゾ！";
// Follows the unit's name directly, with no count.
inline constexpr char MISSION_REWARD_MSG_UNIT[] = "がお仲間になったゾ！";
inline constexpr char MISSION_REWARD_MAX_COIN[] = "夢の石欠片はこれ以上持てないゾ";
inline constexpr char MISSION_REWARD_MAX_SEAL[] = "夢の石はこれ以上持てないゾ";
inline constexpr char MISSION_REWARD_MAX_COIN_AND_SEAL[] = "夢の石と夢の欠片はこれ以上持てないゾ";
// Needs the item's name in front of it, unlike the whole sentences above.
inline constexpr char MISSION_REWARD_MAX_ITEM[] = "はこれ以上持てないゾ";
// Leads a remaining time built from the units below: あと, 2, 日, 3, 時間 reads "2 days 3 hours left".
inline constexpr char TIME_COUNT_LABEL[] = "あと";
inline constexpr char TIME_COUNT_DAY[] = "日";
inline constexpr char TIME_COUNT_HOUR[] = "時間";
inline constexpr char TIME_COUNT_MINUTES[] = "分";
inline constexpr char REWARD_COUNT[] = "個";
inline constexpr char NORMAL_GACHA[] = "ノーマル";
inline constexpr char PREMIUM_GACHA[] = "プレミアム";
inline constexpr char PREMIUM_GACHA_11[] = "プレミアム11";
// The limit of 1000 characters is only announced here. The input field has to enforce the same
// number.
inline constexpr char SUPPORT_INPUT_DEFAULT_LABEL[] = "お問い合わせ内容（1000文字以内）";
inline constexpr char SUPPORT_INPUT_CAUTION1[] =
    "・お問い合わせの返答は、お問い合わせ状況やご質問の内容によってお時間を頂戴する場合がございます"
    "。あらかじめご了承ください。";
inline constexpr char CONTACT_US_USER_AGREEMENT[] =
    "「個人情報の取扱について」\n\nご記入いただいた個人情報につきましては、管理責任者を定め、紛失や"
    "漏洩が発生しないように努めます。\n\nご記入いただいた個人情報は、上記の利用目的のみに使用し、第"
    "三者に提供することはございません。\n\n詳細は株式会社Orvantaのプライバシーポリシー（個人情報保"
    "護方針）をご確認ください。";
// {0} is the domain of the support mailbox, which is a setting.
inline constexpr char SUPPORT_INPUT_CAUTION2[] =
    "・メールのドメイン指定等をされている場合は、【@{0}"
    "】からのメールが受信できるよう設定をお願いいたします。";
// The order is the order of the choices, so a choice kept as an index changes its meaning if an
// entry is inserted or moved.
inline constexpr std::array<const char*, 4> SUPPORT_FORM_CATEGORY = {
    "ご意見・ご要望", "決済・購入に関するご相談", "不具合のご報告", "その他"};

// The alarm and push service.
inline constexpr char ALARM_SERVER[] = "push.lantern-lane.invalid";
inline constexpr char PUSH_SERVER[] = "push.lantern-lane.invalid";
// The paths begin and end with a slash and the hosts have none, so host, path and a last segment
// join without a missing or doubled slash.
inline constexpr char ALARM_SERVER_SENDMESSAGE[] = "/sendmessage/";
inline constexpr char PUSH_SERVER_REGIST_USER[] = "/regist_user/";
inline constexpr char PUSH_SERVER_SEND_MESSAGE[] = "/push/";
// Kept as text: the number is above 2147483647 and would not fit a 32-bit int.
inline constexpr char GCM_PROJECT_NUMBER[] = "100000000001";

}  // namespace TemplateText
