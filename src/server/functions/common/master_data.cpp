// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/functions/common/master_data.h"

#include "network/models/gift_models.h"
#include "network/models/news_models.h"
#include "network/models/unit_models.h"
#include "network/shared/template_text.h"
#include "server/functions/registry.h"

namespace server {

void RefuseAsUnknown() {
  Refuse(TemplateText::NOT_FOUND_MASTER_DATA);
}

const rows::CommonValues& CommonValues(const Context& context) {
  // The values are all read from the table's first row. An empty table makes at() throw.
  return TitleRows<ScCommValueModel>(context).at(0);
}

const UnitInfo& UnitMaster(const Context& context, int unitId) {
  return Known(FindRow(TitleRows<UnitModel>(context), &UnitInfo::unit_id, unitId));
}

const std::string& MessageText(const Context& context, std::string_view key) {
  const auto& messages = TitleRows<TitleDataMessageModel>(context);
  return Known(FindRow(messages, &rows::Message::msg_key, key)).message;
}

int EventPercent(const Context& context, Define::EventType type) {
  for (const rows::Event& event : TitleRows<EventAll>(context)) {
    // Both ends belong to the event. The first running row of the kind decides, so two that
    // overlap are not added up.
    const bool running = event.start_date <= context.Now() && context.Now() <= event.end_date;
    if (running && event.id == static_cast<int>(type)) return event.value;
  }
  return 0;
}

bool IsOpen(const Context& context, std::string_view start, std::string_view end) {
  return DateTime::Parse(start) <= context.Now() && context.Now() <= DateTime::Parse(end);
}

int SecondsUntil(const Context& context, std::string_view dateText) {
  // A text that is no date becomes the default DateTime, which counts as long past and so gives 0.
  // IsOpen() uses Parse() instead and has no such fallback.
  return SecondsUntil(context, DateTime::TryParse(dateText).value_or(DateTime()));
}

int SecondsUntil(const Context& context, DateTime time) {
  const std::int64_t seconds = time.UnixSeconds() - context.Now().UnixSeconds();
  // The difference is taken in 64 bits and clamped before the cast. A time 90 seconds ago gives 0
  // instead of -90, and one too far ahead gives the largest int instead of wrapping round.
  return static_cast<int>(std::clamp<std::int64_t>(seconds, 0, std::numeric_limits<int>::max()));
}

}  // namespace server
