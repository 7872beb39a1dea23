// The common values, the running events, the notice banners and the news.

#include "network/records/master_records.h"
#include "network/records/news_records.h"
#include "rules/content/event_function.h"
#include "rules/function_command.h"

using namespace rule;
using namespace TemplateText;

RuleTask EventFunction::sc_comm_value(APIScCommValuseReq, BackendService&) {
  return ListTitleData<ScCommValueModel>();
}

RuleTask EventFunction::event_all(APIEventAllReq, BackendService& service) {
  const auto now = co_await backend::ReadServerTime();
  if (!now) co_return service.Fail(SOURCE_ERROR);
  const auto titles = co_await backend::ReadTitleData({TitleKey::kEvent});
  if (!titles) co_return service.Fail(NOT_FOUND_MASTER_DATA);

  BackendResult answer;
  for (const rows::Event& event : StoredRows<EventAll>(*titles)) {
    if (event.start_date <= *now && *now <= event.end_date) answer.AddRow(event);
  }
  co_return answer;
}

// A banner's id is its position in the table, counting those that do not show.
RuleTask EventFunction::notice_all(APINoticeAllReq, BackendService& service) {
  const auto now = co_await backend::ReadServerTime();
  if (!now) co_return service.Fail(SOURCE_ERROR);
  const auto titles = co_await backend::ReadTitleData({TitleKey::kNoticeBanner});
  if (!titles) co_return service.Fail(NOT_FOUND_MASTER_DATA);

  BackendResult answer;
  int position = 0;
  for (const rows::NoticeBanner& banner : StoredRows<TitleDataNoticeBanner>(*titles)) {
    ++position;
    if (!IsWithin(*now, banner.start_date, banner.end_date)) continue;
    answer.AddRow(rows::Notice{position, banner.image_url, banner.content_url});
  }
  co_return answer;
}

RuleTask EventFunction::get_news(APIGetNewsReq, BackendService&) {
  return RunFunction(BackendFunction::GET_NEWS);
}
