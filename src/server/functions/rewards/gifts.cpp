// SPDX-License-Identifier: GPL-3.0-or-later
// Taking gifts and mail out of the gift box.

#include "network/models/gift_models.h"
#include "network/records/api_command.h"
#include "network/records/backend_function.h"
#include "network/records/function_records.h"
#include "network/records/gift_records.h"
#include "network/shared/reward_kind.h"
#include "network/shared/template_text.h"
#include "server/functions/common/claims.h"
#include "server/functions/common/holdings.h"
#include "server/functions/common/player_data.h"

namespace server {
namespace {

using namespace TemplateText;

bool IsMail(const rows::StoredGift& gift) {
  return IsRewardKind(gift.type, MAIL);
}

rows::StoredGift FindGift(const Player& player, std::int64_t id) {
  const std::optional<std::string> gift = player.Gifts().Find(id);
  if (!gift) Refuse(NOT_FOUND_GIFT);
  return json::Read<rows::StoredGift>(*gift);
}

// Of several claimed at once, a refused one must have written nothing, so the gift leaves the box
// only once it is paid.
rows::ReceivedGift Receive(Holdings& holdings, std::int64_t id) {
  const rows::StoredGift gift = FindGift(holdings.Owner(), id);
  if (IsMail(gift)) Refuse(NOT_FOUND_GIFT);
  const Reward reward =
      holdings.Grant({gift.type, gift.type_id, gift.count}, AtCap::kRefuse, gift.from_gift);
  holdings.Owner().Gifts().Remove(id);
  return {gift.id, {reward}};
}

std::vector<rows::ReceivedGift> ReceiveGifts(Context& context,
                                             const parameters::GiftReceive& params) {
  Holdings holdings(context);
  return ClaimEach(params.gift_id, params.gift_ids,
                   [&](std::int64_t id) { return Receive(holdings, id); });
}
REGISTER_CLOUD_FUNCTION(BackendFunction::GIFT_RECEIVE, ReceiveGifts);

void DeleteMail(Context& context, const APIGiftDeleteMailReq& request) {
  const Player caller = RegisteredCaller(context);
  if (!IsMail(FindGift(caller, request.gift_id))) Refuse(NOT_FOUND_GIFT);
  caller.Gifts().Remove(request.gift_id);
}
REGISTER_OLD_ROAD_COMMAND(APICommand::GIFT_DELETE_MAIL, DeleteMail);

}  // namespace
}  // namespace server
