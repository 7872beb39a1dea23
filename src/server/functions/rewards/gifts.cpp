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

// Removes it from this copy of the box.
rows::StoredGift TakeOut(PlayerGiftModel& box, std::int64_t id) {
  const auto found = std::ranges::find(box.field, id, &rows::StoredGift::id);
  if (found == box.field.end()) Refuse(NOT_FOUND_GIFT);
  const rows::StoredGift gift = *found;
  box.field.erase(found);
  return gift;
}

rows::ReceivedGift Receive(Holdings& holdings, std::int64_t id) {
  auto box = Load<PlayerGiftModel>(holdings.Owner());
  const rows::StoredGift gift = TakeOut(box, id);
  if (IsMail(gift)) Refuse(NOT_FOUND_GIFT);
  const Reward reward =
      holdings.Grant({gift.type, gift.type_id, gift.count}, AtCap::kRefuse, gift.from_gift);
  Store(holdings.Owner(), box);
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
  auto box = Load<PlayerGiftModel>(caller);
  if (!IsMail(TakeOut(box, request.gift_id))) Refuse(NOT_FOUND_GIFT);
  Store(caller, box);
}
REGISTER_OLD_ROAD_COMMAND(APICommand::GIFT_DELETE_MAIL, DeleteMail);

}  // namespace
}  // namespace server
