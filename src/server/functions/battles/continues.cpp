// SPDX-License-Identifier: GPL-3.0-or-later
// Buying a second chance in a lost battle. A continue for a video never reaches the server.

#include "network/records/backend_function.h"
#include "network/records/function_records.h"
#include "network/shared/template_text.h"
#include "server/functions/battles/battle_log.h"
#include "server/functions/common/holdings.h"
#include "server/functions/common/master_data.h"
#include "server/functions/registry.h"

namespace server {
namespace {

// Finds the battle by its token, counts the continue, takes the price in seals and answers with
// what is left. The lookup comes first, so an unknown token, or one of another type of battle, is
// refused before any seals are spent. The stage and event commands differ only in the battle type
// they pass.
rows::ContinueBalances Continue(const Context& context, std::string_view token,
                                std::string_view type) {
  const BattleLog log(context);
  log.CountContinue(log.Find(token, type));
  Holdings holdings(context);
  holdings.SpendSeals(CommonValues(context).stage_continue_seal);
  const rows::Balances left = holdings.Balances();
  // The two coin balances are sent twice, within the balances and as fields of their own.
  return {left, left.coin_free, left.coin};
}

std::vector<rows::ContinueBalances> ContinueStage(Context& context,
                                                  const parameters::BattleToken& params) {
  return {Continue(context, params.battle_token, TemplateText::BATTLE_TYPE_STAGE)};
}
REGISTER_CLOUD_FUNCTION(BackendFunction::STAGE_CONTINUE, ContinueStage);

std::vector<rows::ContinueBalances> ContinueEvent(Context& context,
                                                  const parameters::BattleToken& params) {
  // With the type fixed here, the token of a normal stage cannot be continued as an event.
  return {Continue(context, params.battle_token, TemplateText::BATTLE_TYPE_EVENT_STAGE)};
}
REGISTER_CLOUD_FUNCTION(BackendFunction::EVENT_STAGE_CONTINUE, ContinueEvent);

}  // namespace
}  // namespace server
