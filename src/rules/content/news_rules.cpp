// SPDX-License-Identifier: GPL-3.0-or-later
// The common values, the running events, the notice banners and the news.

#include "network/records/master_records.h"
#include "network/records/news_records.h"
#include "rules/content/event_function.h"
#include "rules/function_command.h"

using namespace rule;

namespace {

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
  int position = 0;
  for (const rows::NoticeBanner& banner : table) {
    ++position;
    if (!IsWithin(now, banner.start_date, banner.end_date)) continue;
    answer.AddRow(rows::Notice{position, banner.image_url, banner.content_url});
  }
  return answer;
}

}  // namespace

RuleTask EventFunction::sc_comm_value(APIScCommValuseReq, BackendService&) {
  return ListTitleData<ScCommValueModel>();
}

RuleTask EventFunction::event_all(APIEventAllReq, BackendService&) {
  return ListCurrent<EventAll>(RunningEvents);
}

RuleTask EventFunction::notice_all(APINoticeAllReq, BackendService&) {
  return ListCurrent<TitleDataNoticeBanner>(ShowingBanners);
}

RuleTask EventFunction::get_news(APIGetNewsReq, BackendService&) {
  return RunFunction(BackendFunction::GET_NEWS);
}
