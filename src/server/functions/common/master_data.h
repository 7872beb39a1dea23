// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Look-ups in the game's tables that many functions share.

#include "network/models/keys.h"
#include "network/models/system_models.h"
#include "network/records/unit_info.h"
#include "network/shared/define.h"
#include "server/functions/context.h"
#include "server/functions/server_tables.h"

namespace server {

// The rows of a title table, whichever name its list has.
template <class Model>
const std::vector<typename Model::Field>& TitleRows(const Context& context,
                                                    std::string_view key = Model::kKey) {
  const Model& model = context.TitleData<Model>(key);
  if constexpr (requires { model.fields; }) {
    return model.fields;
  } else {
    return model.field;
  }
}

template <class Row>
const std::vector<Row>& ServerRows(const Context& context, std::string_view name = Row::kTable) {
  return context.ServerTable<ServerTable<Row>>(name).field;
}

// Refuses the call when a look-up found nothing.
[[noreturn]] void RefuseAsUnknown();

template <class Row>
const Row& Known(const Row* row) {
  if (!row) RefuseAsUnknown();
  return *row;
}

const rows::CommonValues& CommonValues(const Context& context);
const UnitInfo& UnitMaster(const Context& context, int unitId);
// The text under that key of the title table "message".
const std::string& MessageText(const Context& context, std::string_view key);
// What the running bonus event of that kind adds, or 0.
int EventPercent(const Context& context, Define::EventType type);

// Between two UTC date texts, both included.
bool IsOpen(const Context& context, std::string_view start, std::string_view end);
// 0 for a time that has passed and for a text that is no date.
int SecondsUntil(const Context& context, std::string_view dateText);
int SecondsUntil(const Context& context, DateTime time);

}  // namespace server
