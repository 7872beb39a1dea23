// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "network/client/backend_service.h"

// Each method here is a coroutine that answers one kind of request about the player. It reads the
// player's record or the shared title data through the backend, checks the request against them,
// writes any changes and gives back a result with a code or rows. The class holds no state, so
// what lasts between calls lives in the backend's record and in the managers that signing in
// fills. Requests are taken by value because a coroutine may outlive its caller's arguments. The
// service is taken by reference and must outlive the task. The request types are only declared
// here, so code that calls or defines a method needs their full definitions.
struct APICompositionRareExpAllReq;
struct APICompositionScPercentAllReq;
struct APIDailyBonusAllReq;
struct APIGcmProjectNumberReq;
struct APIGiftAllReq;
struct APIMigrationReq;
struct APIMonthlyTicketRewardReq;
struct APIParticularLoginRewardReq;
struct APIPlayerActiveBoosterReq;
struct APIPlayerCurrencyReq;
struct APIPlayerDailyBonusReq;
struct APIPlayerExpAllReq;
struct APIPlayerHeartReq;
struct APIPlayerItemAllReq;
struct APIPlayerLoginReq;
struct APIPlayerProfileUnitIdReq;
struct APIPlayerRegistReq;
struct APIPlayerRemoveReq;
struct APIPlayerStageClearInfoReq;
struct APIPlayerTeamAllReq;
struct APIPlayerTeamEditReq;
struct APIPlayerTreasureAllReq;
struct APIPlayerUnitAllReq;
struct APIPlayerUnitCompositionReq;
struct APIPlayerUnitSellReq;
struct APIPlayerUpgradeLevelAllReq;
struct APIPlayerUpgradePriceAllReq;
struct APIPlayerUpgradeReq;
struct APIPreviewMigrationReq;
struct APIProgressTutorialStepReq;
struct APIRequestFaqReq;
struct APISupportIdReq;
struct APISupportInfoReq;
struct APIUpdateEventLogListReq;
struct APIUpdateEventLogReq;
struct APIUpgradeAllReq;
struct APIVideoCooldownReq;

// The rules of the player's account, teams, units, upgrades, balances and login rewards.
class PlayerFunction {
 public:
  // The rule reads nothing from the request. A record without a nickname is answered with
  // NOT_REGIST_PLAYER before the sign-in time is written, so nothing is stamped on a player who
  // has yet to register.
  static RuleTask player_login(APIPlayerLoginReq request, BackendService& service);
  // The check for an existing player id comes before the check of the name, so a second
  // registration gets REGIST_OVERLAP_PLAYER even when its nickname is bad as well. Success means
  // that the first batch of the new record is stored, and later batches may still have failed.
  static RuleTask player_regist(APIPlayerRegistReq request, BackendService& service);
  static RuleTask player_exp_all(APIPlayerExpAllReq request, BackendService& service);
  static RuleTask player_stage_clear_info(APIPlayerStageClearInfoReq request,
                                          BackendService& service);
  static RuleTask player_unit_all(APIPlayerUnitAllReq request, BackendService& service);
  // A failed read is answered with NOT_FOUND_MASTER_DATA, but a record that was read and has no
  // teams key throws instead. Each team becomes one row with its five slots side by side.
  static RuleTask player_team_all(APIPlayerTeamAllReq request, BackendService& service);
  // Replaces the whole team, leader and slots alike, so the request must carry the slots that stay
  // as they were. The answer holds both coin balances even when nothing was spent.
  static RuleTask player_team_edit(APIPlayerTeamEditReq request, BackendService& service);
  static RuleTask player_item_all(APIPlayerItemAllReq request, BackendService& service);
  static RuleTask composition_rare_exp_all(APICompositionRareExpAllReq request,
                                           BackendService& service);
  static RuleTask composition_sc_percent_all(APICompositionScPercentAllReq request,
                                             BackendService& service);
  static RuleTask progress_tutorial_step(APIProgressTutorialStepReq request,
                                         BackendService& service);
  static RuleTask player_active_booster(APIPlayerActiveBoosterReq request, BackendService& service);
  static RuleTask player_heart(APIPlayerHeartReq request, BackendService& service);
  static RuleTask upgrade_all(APIUpgradeAllReq request, BackendService& service);
  static RuleTask player_unit_sell(APIPlayerUnitSellReq request, BackendService& service);
  static RuleTask player_unit_composition(APIPlayerUnitCompositionReq request,
                                          BackendService& service);
  static RuleTask upgrade_price_all(APIPlayerUpgradePriceAllReq request, BackendService& service);
  static RuleTask player_upgrade(APIPlayerUpgradeReq request, BackendService& service);
  static RuleTask player_upgrade_level_all(APIPlayerUpgradeLevelAllReq request,
                                           BackendService& service);
  static RuleTask player_treasure_all(APIPlayerTreasureAllReq request, BackendService& service);
  static RuleTask player_daily_bonus(APIPlayerDailyBonusReq request, BackendService& service);
  static RuleTask daily_bonus_all(APIDailyBonusAllReq request, BackendService& service);
  static RuleTask particular_login_reward(APIParticularLoginRewardReq request,
                                          BackendService& service);
  static RuleTask monthly_ticket_reward(APIMonthlyTicketRewardReq request, BackendService& service);
  // Changes a single key of the record and leaves teams and units alone. The choice is checked
  // against the title data, not against what the player owns.
  static RuleTask player_profile_unit_id(APIPlayerProfileUnitIdReq request,
                                         BackendService& service);
  static RuleTask gift_all(APIGiftAllReq request, BackendService& service);
  static RuleTask support_info(APISupportInfoReq request, BackendService& service);
  static RuleTask support_id(APISupportIdReq request, BackendService& service);
  static RuleTask preview_migration(APIPreviewMigrationReq request, BackendService& service);
  static RuleTask migration(APIMigrationReq request, BackendService& service);
  static RuleTask update_event_log(APIUpdateEventLogReq request, BackendService& service);
  static RuleTask update_event_log_list(APIUpdateEventLogListReq request, BackendService& service);
  static RuleTask gcm_project_number(APIGcmProjectNumberReq request, BackendService& service);
  static RuleTask player_video_cooldown(APIVideoCooldownReq request, BackendService& service);
  static RuleTask request_faq(APIRequestFaqReq request, BackendService& service);
  static RuleTask player_currency(APIPlayerCurrencyReq request, BackendService& service);
  static RuleTask player_remove(APIPlayerRemoveReq request, BackendService& service);
};
