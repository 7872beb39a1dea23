// SPDX-License-Identifier: GPL-3.0-or-later
// The common values, the running events, the notice banners and the news.

#include "network/records/master_records.h"
#include "network/records/news_records.h"
#include "rules/content/event_function.h"
#include "rules/function_command.h"

using namespace rule;

namespace {

// An event runs from its start through its end, both instants included. The rows keep the order of
// the table, and the answer has no rows when nothing is running.
BackendResult RunningEvents(std::span<const rows::Event> table, DateTime now) {
  BackendResult answer;
  for (const rows::Event& event : table) {
    if (event.start_date <= now && now <= event.end_date) answer.AddRow(event);
  }
  return answer;
}

// A banner's id is its position in the table, counting those that do not show.
BackendResult ShowingBanners(std::span<const rows::NoticeBanner> table, DateTime now) {
  BackendResult answer;
  // Of three banners whose second is out of its dates, the first and third are answered with the
  // ids 1 and 3. Numbering just the shown ones would change a banner's id whenever an earlier one
  // starts or ends.
  int position = 0;
  for (const rows::NoticeBanner& banner : table) {
    // Counted before the dates are checked, so that a skipped banner still uses up its number.
    ++position;
    if (!IsWithin(now, banner.start_date, banner.end_date)) continue;
    answer.AddRow(rows::Notice{position, banner.image_url, banner.content_url});
  }
  return answer;
}

}  // namespace

// In the order of its readers; the archives' signature, which they do not name, stays after the
// address it belongs to.
RuleTask EventFunction::sc_comm_value(APIScCommValuseReq, BackendService& service) {
  const auto titles = co_await backend::ReadTitleData({ScCommValueModel::kKey});
  // A failed read is answered as missing master data, before anything tries to read rows from it.
  if (!titles) co_return service.Fail(TemplateText::NOT_FOUND_MASTER_DATA);
  BackendResult answer;
  // Each stored row gives one row of the answer, converted to JSON first so that its keys can be
  // put in order.
  for (const rows::CommonValues& values : StoredRows<ScCommValueModel>(*titles)) {
    // The names must match the keys that the conversion of CommonValues writes. Their order in
    // this list sets the order in the answer, so moving a name here moves its value for the
    // readers, while moving a field in the struct does not.
    answer.AddRow(InKeyOrder(json::ToValue(values), {"mail_storage_day",
                                                     "clear_ticket_normal_count",
                                                     "new_team_price",
                                                     "min_pvp_level",
                                                     "max_friend_count",
                                                     "last_stage",
                                                     "last_map_area",
                                                     "min_raid_level",
                                                     "max_request_friend_count",
                                                     "clear_ticket_veryhard_count",
                                                     "max_limit_clear_ticket_count",
                                                     "clear_ticket_hard_count",
                                                     "stage_continue_seal",
                                                     "gift_storage_day",
                                                     "max_unit_count",
                                                     "min_infinity_level",
                                                     "video_cool_down",
                                                     "normalgacha_video_cool_time",
                                                     "premiumgacha_video_cool_time",
                                                     "battlecontinue_video_cool_time",
                                                     "booster_video_cool_time",
                                                     "coin_video_cool_time",
                                                     "seal_video_cool_time",
                                                     "heart_video_cool_time",
                                                     "raidheart_video_cool_time",
                                                     "unit_change_price_rare_1",
                                                     "unit_change_price_rare_2",
                                                     "unit_change_price_rare_3",
                                                     "unit_change_price_rare_4",
                                                     "unit_change_price_rare_5",
                                                     "base_url",
                                                     "base_sas",
                                                     "browser_version"}));
  }
  co_return answer;
}

// ListCurrent gets the filter as a function and supplies it with the table's rows and the current
// time, so RunningEvents itself reads nothing and depends on its arguments alone.
RuleTask EventFunction::event_all(APIEventAllReq, BackendService&) {
  return ListCurrent<EventAll>(RunningEvents);
}

// Works like event_all, with the banner table and a filter that also numbers what it lets through.
// ShowingBanners must therefore be given the whole table, in its stored order.
RuleTask EventFunction::notice_all(APINoticeAllReq, BackendService&) {
  return ListCurrent<TitleDataNoticeBanner>(ShowingBanners);
}

// No table is read and no date is checked here: the backend function is called without parameters,
// and what it returns is the answer.
RuleTask EventFunction::get_news(APIGetNewsReq, BackendService&) {
  return RunFunction(BackendFunction::GET_NEWS);
}
