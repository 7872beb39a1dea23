// SPDX-License-Identifier: GPL-3.0-or-later
// Promotion codes, and the monthly pass that one of them starts. Both pay into the gift box.

#include <fmt/format.h>

#include "network/records/api_command.h"
#include "network/records/backend_function.h"
#include "network/records/shop_records.h"
#include "network/shared/template_text.h"
#include "platform/text/strings.h"
#include "server/functions/common/gift_box.h"
#include "server/functions/common/master_data.h"
#include "server/functions/common/player_data.h"
#include "server/functions/registry.h"

namespace server {
namespace {

using namespace TemplateText;

constexpr char kMonthlyPassMessage[] = "MONTHLY_TICKET";

// A pass that still runs is extended.
void StartMonthlyPass(const Context& context, const Player& player) {
  const int secondsLeft = SecondsUntil(context, player.Text(UserKey::kMonthlyTicketExpiryAt));
  const DateTime expiry = context.Now().AddSeconds(secondsLeft).AddDays(MAX_MONTHLY_DAYS);
  player.SetText(UserKey::kMonthlyTicketExpiryAt, expiry.ToString());
}

void UseUp(const Context& context, const Player& player, const PromotionCode& code) {
  const auto usedAt = context.Shared<DateTime>("used_codes");
  const std::string key = KeyOf(player, code.code);
  if (usedAt.Find(key)) Refuse(code.event_id == 0 ? USED_PROMOTION_CODE : USED_PROMOTION_KEY);
  usedAt.Put(key, context.Now(), player.Id());
}

// Codes are words that could be guessed one after another. After a few wrong ones, the player's
// every code is turned away for a while, the right ones too, with an answer that says so: a right
// code answered as a wrong one would tell the player something false. A code that was found does
// not end the count, or a code that everybody knows would.
const PromotionCode& FindCode(const Context& context, const Player& player, std::string_view text) {
  const TryLimit tries = context.PromotionTries();
  if (tries.IsLocked(player.Id(), context.Now())) Refuse(PROMOTION_CODE_TRIES);
  const PromotionCode* code =
      FindRow(ServerRows<PromotionCode>(context), &PromotionCode::code, ToUpper(Trim(text)));
  if (code) return *code;
  if (tries.CountFailure(player.Id(), context.Now())) {
    context.Notice(fmt::format(
        "the promotion codes of player {} are turned away for {} minutes after {} wrong codes",
        player.Id(), TryLimit::kLockMinutes, TryLimit::kFailuresAllowed));
  }
  Refuse(INVALID_PROMOTION_CODE);
}

std::vector<rows::Granted> RedeemCode(Context& context, const APIPromotionCodeReq& request) {
  const Player caller = RegisteredCaller(context);
  const PromotionCode* code = &FindCode(context, caller, request.code);
  if (!IsOpen(context, code->start_date, code->end_date)) Refuse(EXPIRED_PROMOTION_CODE);
  UseUp(context, caller, *code);

  if (code->starts_monthly_pass) StartMonthlyPass(context, caller);
  rows::Granted sent;
  for (const Prize& prize : code->rewards) {
    SendGift(context, caller, prize, {code->title, GIFT::GIFT_FROM_PROMOTION_CODE});
    sent.reward.push_back({.reward_type = prize.reward_type,
                           .reward_count = prize.reward_count,
                           .type = prize.reward_type});
  }
  return {sent};
}
REGISTER_OLD_ROAD_COMMAND(APICommand::PROMOTION_CODE, RedeemCode);

// Once for each day of the server's calendar.
void PayMonthlyPass(Context& context) {
  const Player caller = context.Caller();
  if (SecondsUntil(context, caller.Text(UserKey::kMonthlyTicketExpiryAt)) == 0)
    Refuse(EXPIRED_MONTHLY_TICKET);

  const auto paidOn = context.Shared<DateTime>("monthly_pass_days");
  const DateTime today = context.Now().Date();
  if (paidOn.Find(caller.Id()).value_or(DateTime()) >= today) Refuse(ALREADY_GIVEN_MONTHLY);
  paidOn.Put(caller.Id(), today, caller.Id());

  const GiftLabel label = {MessageText(context, kMonthlyPassMessage),
                           GIFT::GIFT_FROM_MONTHLY_TICKET};
  SendGift(context, caller, {SEAL, 0, RECV_SEAL_MONTHLY}, label);
  SendGift(context, caller, {CLEAR_TICKET, 0, RECV_CLEAR_TICKET_MONTHLY}, label);
}
REGISTER_CLOUD_FUNCTION(BackendFunction::MONTHLY_TICKET_REWARD, PayMonthlyPass);

}  // namespace
}  // namespace server
