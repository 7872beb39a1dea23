// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/content/gashapon_function.h"

#include "network/models/gashapon_models.h"
#include "network/records/gashapon_records.h"
#include "platform/engine/clog.h"
#include "platform/time/device_clock.h"
#include "rules/function_command.h"

using namespace rule;

namespace {

// By the device's clock.
std::vector<rows::GashaponEntry> OpenLotteries(const TitleData& titles) {
  // Read once, so that all lotteries are judged at the same moment.
  const DateTime now = DeviceClock::UtcNow();
  auto lotteries = StoredRows<Gashapon>(titles);
  std::erase_if(lotteries, [now](const rows::GashaponEntry& lottery) {
    // The start counts as open and the end as closed: a lottery from 10:00 to 12:00 is listed at
    // 10:00 but no longer at 12:00, when a following one can take over without overlap.
    return now < DateTime::Parse(lottery.start_at) || now >= DateTime::Parse(lottery.end_at);
  });
  return lotteries;
}

// A weight as the screens get it, with its lottery's name and place, in this key order: "ID",
// "gashapon", the weight's own figures, "order".
template <class Weight>
json::Value OddsRow(const Weight& weight, const rows::GashaponEntry& lottery) {
  json::Object row = {{"ID", weight.id}, {"gashapon", lottery.name}};
  // A fresh value of this call's own, so the loop may move its parts out.
  json::Value figures = json::ToValue(weight);
  for (auto& [key, value] : figures.AsObject()) {
    // The id and the lottery already stand in the row, the lottery by name instead of id, and the
    // weight's own name is left out.
    if (key != "id" && key != "gashapon" && key != "name") row.emplace_back(key, std::move(value));
  }
  row.emplace_back("order", lottery.order);
  return row;
}

// Joins a table of weights to the open lotteries. Weights needs a kKey to read it by, and its rows
// need a gashapon field that holds a lottery's id.
template <class Weights>
RuleTask ListOdds(bool logLotteries) {
  const auto titles = co_await backend::ReadTitleData({Weights::kKey, TitleKey::kGashapon});
  if (!titles) co_return BackendService::Fail(TemplateText::NOT_FOUND_MASTER_DATA);
  const auto weights = StoredRows<Weights>(*titles);
  const auto lotteries = OpenLotteries(*titles);
  if (logLotteries) CLog::Log("gasha list " + json::Write(lotteries));

  BackendResult answer;
  for (const rows::GashaponEntry& lottery : lotteries) {
    // Lotteries form the outer loop, so rows come grouped by lottery, with the weights in table
    // order. Two open lotteries with three weights each give six rows; weights of a closed lottery
    // match nothing and drop out.
    for (const auto& weight : weights) {
      if (weight.gashapon == lottery.id) answer.AddRow(OddsRow(weight, lottery));
    }
  }
  co_return answer;
}

}  // namespace

RuleTask GashaponFunction::gashapon_all(APIGashaponAllReq, BackendService&) {
  return RunFunction(BackendFunction::GASHAPON_ALL);
}

RuleTask GashaponFunction::gashapon(APIGashaponReq request, BackendService&) {
  return RunFunction<parameters::Gashapon>(BackendFunction::GASHAPON, request);
}

RuleTask GashaponFunction::gashapon_probability(APIGashaponProbabilityReq request,
                                                BackendService&) {
  return RunFunction<parameters::GashaponProbability>(BackendFunction::GASHAPON_PROBABILITY,
                                                      request);
}

RuleTask GashaponFunction::gashapon_rarity_probability(APIGashaponRarityProbabilityReq,
                                                       BackendService&) {
  // Unlike the rules above, this one and the next work out their answer here from title data,
  // without a backend function.
  return ListOdds<GashaponRarityProbabilityModel>(/*logLotteries=*/true);
}

RuleTask GashaponFunction::gashapon_probability_all(APIGashaponProbabilityAllReq, BackendService&) {
  return ListOdds<GashaponProbability>(/*logLotteries=*/false);
}
