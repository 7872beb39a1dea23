// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/content/unit_function.h"

#include "network/records/master_records.h"
#include "network/records/team_records.h"
#include "rules/rule_frame.h"

using namespace rule;

// Answers the commands that read unit data. The whole master tables come from ListTitleData, while
// unit and player_unit read a single key themselves and keep just the rows whose ids the request
// names. No rule here writes anything or shares state with another.
RuleTask UnitFunction::unit_all(APIUnitAllReq, BackendService&) {
  return ListTitleData<UnitModel>();
}

RuleTask UnitFunction::unit_leader_skill_all(APIUnitLeaderSkillAllReq, BackendService&) {
  return ListTitleData<UnitLeaderSkillModel>();
}

RuleTask UnitFunction::unit_grow_type_value_all(APIUnitGrowTypeValueAllReq, BackendService&) {
  return ListTitleData<UnitGrowTypeValueModel>();
}

RuleTask UnitFunction::unit_exp_all(APIUnitExpAllReq, BackendService&) {
  return ListTitleData<UnitExpModel, rows::ExpTotal>();
}

RuleTask UnitFunction::unit_sell_price_all(APIUnitSellPriceAllReq, BackendService&) {
  return ListTitleData<UnitSellPriceModel>();
}

RuleTask UnitFunction::unit(APIUnitReq request, BackendService& service) {
  const auto titles = co_await backend::ReadTitleData({TitleKey::kUnit});
  if (!titles) co_return service.Fail(TemplateText::NOT_FOUND_MASTER_DATA);

  BackendResult answer;
  // Walks the table and not the request, so rows come out in table order, and an id asked for
  // twice adds its row once. With 3 stored before 7, a request for 7, 3, 7 gives 3 and then 7.
  for (const UnitInfo& master : StoredRows<UnitModel>(*titles)) {
    if (std::ranges::count(request.unit_id_list, master.unit_id) > 0) answer.AddRow(master);
  }
  co_return answer;
}

// Asked units are found by their stored id, as every owned unit is known (see player_unit_all), not
// by their place in the list, which a sale or a combine shifts.
RuleTask UnitFunction::player_unit(APIPlayerUnitReq request, BackendService& service) {
  const auto record = co_await backend::ReadUserData({UserKey::kUnit});
  if (!record) co_return service.Fail(TemplateText::NOT_FOUND_PLAYER);

  BackendResult answer;
  for (const rows::OwnedUnit& owned : RowsOf(ReadModel<PlayerUnitModel>(*record))) {
    // An id that the player does not own is passed over without an error, and an empty list of ids
    // gives an answer without rows.
    if (std::ranges::count(request.unit_unique_id_list, owned.id) > 0)
      answer.AddRow(Project<rows::AskedUnit>(owned));
  }
  co_return answer;
}
