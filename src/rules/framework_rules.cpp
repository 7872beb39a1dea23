// SPDX-License-Identifier: GPL-3.0-or-later
// Hands the framework the rules of the commands that its managers send.

#include "framework/services/rule_book.h"
#include "platform/engine/hook.h"
#include "rules/content/push_message_function.h"
#include "rules/content/stage_function.h"
#include "rules/content/system_function.h"
#include "rules/player/player_function.h"

// Pairs commands with the static functions that answer them, and adds each pair to the RuleBook.
// Nothing is computed here.
INSTALL_HOOKS(FrameworkRules) {
  RuleBook::Add(APICommand::SERVER_TIME, SystemFunction::server_time);
  RuleBook::Add(APICommand::RAID_ALL, StageFunction::raid_all);
  // This command and the list form below it are passed on to functions of the backend.
  RuleBook::Add(APICommand::UPDATE_EVENT_LOG, PlayerFunction::update_event_log);
  RuleBook::Add(APICommand::UPDATE_EVENT_LOG_LIST, PlayerFunction::update_event_log_list);
  RuleBook::Add(APICommand::PLAYER_HEART, PlayerFunction::player_heart);
  RuleBook::Add(APICommand::PLAYER_CURRENCY, PlayerFunction::player_currency);
  // Reads the same table as UPGRADE_ALL, which sends the rows with their cost erased.
  RuleBook::Add(APICommand::UPGRADE_PRICE_ALL, PlayerFunction::upgrade_price_all);
  RuleBook::Add(APICommand::UPGRADE_ALL, PlayerFunction::upgrade_all);
  RuleBook::Add(APICommand::GCM_ID_REGIST, PushMessageFunction::gcm_id_regist);
  // Answered from a constant, so it needs no call to the backend.
  RuleBook::Add(APICommand::GCM_PROJECT_NUMBER, PlayerFunction::gcm_project_number);
}
