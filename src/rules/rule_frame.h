// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What all rules share.
//
// A rule answers a code for the failures that its callers are told about. Everything else throws:
// using the answer of a failed call, a missing key, bad JSON or a bad date. The caller then sees a
// lost connection, and nothing has to be tested twice.

#include "network/client/backend_service.h"
#include "network/models/keys.h"
#include "network/models/stored_data.h"
#include "network/shared/default_record.h"
#include "network/shared/purse.h"
#include "network/shared/template_text.h"
#include "platform/backend/backend.h"

namespace rule {

// Unlike ReadText, ReadInt and ReadModel, these throw for a missing key.
const std::string& StoredText(const StoredData& data, const std::string& key);
int StoredInt(const StoredData& data, const std::string& key);
void RequireKeys(const StoredData& data, std::initializer_list<const char*> keys);
// A table of the title data, which its operator mends, and which fails the rule until then.
template <class Model>
Model Stored(const StoredData& data, const std::string& key = Model::kKey) {
  return json::Read<Model>(StoredText(data, key));
}
// A value of the player's record, which may hold what the game cannot read from before the server
// refused it: that is taken as ReadModel takes it, so that the player gets on.
template <class Model>
Model StoredRecord(const UserData& record, const std::string& key = Model::kKey) {
  StoredText(record, key);
  return ReadModel<Model>(record, key);
}

// Throws unless the record holds both balances.
Purse StoredCoins(const UserData& record);

// The members that the source has under the same names.
template <class Target, class Source>
Target Project(const Source& source) {
  return json::FromValue<Target>(json::ToValue(source));
}

// A model's rows, whichever name its list has.
template <class Model>
std::vector<typename Model::Field> RowsOf(Model model) {
  if constexpr (requires { model.fields; }) {
    return std::move(model.fields);
  } else {
    return std::move(model.field);
  }
}

template <class Model>
std::vector<typename Model::Field> StoredRows(const StoredData& data,
                                              const std::string& key = Model::kKey) {
  return RowsOf(Stored<Model>(data, key));
}

template <class Model>
std::vector<typename Model::Field> StoredRecordRows(const UserData& record,
                                                    const std::string& key = Model::kKey) {
  return RowsOf(StoredRecord<Model>(record, key));
}

// Answers every entry, cut down to the members of Row.
template <class Row, class Entries>
BackendResult RowsAs(const Entries& entries) {
  BackendResult answer;
  for (const auto& entry : entries) answer.AddRow(Project<Row>(entry));
  return answer;
}

// The rule that hands out one table of the title data.
template <class Model, class Row = Model::Field>
RuleTask ListTitleData(int failure = TemplateText::NOT_FOUND_MASTER_DATA) {
  const auto titles = co_await backend::ReadTitleData({Model::kKey});
  if (!titles) co_return BackendService::Fail(failure);
  co_return RowsAs<Row>(StoredRows<Model>(*titles));
}

// The rule that hands out the part of a table that is current by the server's clock.
template <class Model>
RuleTask ListCurrent(BackendResult (*choose)(std::span<const typename Model::Field>,
                                             DateTime now)) {
  const auto now = co_await backend::ReadServerTime();
  if (!now) co_return BackendService::Fail(TemplateText::SOURCE_ERROR);
  const auto titles = co_await backend::ReadTitleData({Model::kKey});
  if (!titles) co_return BackendService::Fail(TemplateText::NOT_FOUND_MASTER_DATA);
  co_return choose(StoredRows<Model>(*titles), *now);
}

// The rule that hands out one list of the player's record.
template <class Model, class Row = Model::Field>
RuleTask ListUserData() {
  const auto record = co_await backend::ReadUserData({Model::kKey});
  if (!record) co_return BackendService::Fail(TemplateText::NOT_FOUND_MASTER_DATA);
  co_return RowsAs<Row>(StoredRecordRows<Model>(*record));
}

// Logs the backend's report when the write fails.
TaskOf<bool> Write(UserData changes);

template <class Model>
TaskOf<bool> WriteStored(const Model& model) {
  return Write({{Model::kKey, json::Write(model)}});
}

// Gives the answer once the changes are stored, and SOURCE_ERROR when they cannot be.
RuleTask Commit(UserData changes, BackendResult answer);

// The entries in their order, in as few writes as the backend takes.
std::vector<UserData> Batches(const OrderedUserData& entries);

// Answers the code and logs the report, whose {0} is the code and whose {1} is the detail.
BackendResult Refuse(int code, std::string_view report, std::string_view detail = "");
BackendResult RefuseForCoins(std::int64_t price);
// The same report as the answer's error text, which the caller reads as a lost connection.
BackendResult Abort(int code, std::string_view report, std::string_view detail = "");

// Sends an event log without waiting for it.
void LogEvent(const std::string& name, const json::Value& body);
void LogFreeGrant(const std::string& name, int amount, std::string_view source);

// For an answer whose readers are given its keys in an order of their own: the named members
// first, in the order named, then the others in theirs.
json::Value InKeyOrder(json::Value row, std::initializer_list<std::string_view> keys);

// Cut toward zero, and kept within the range of an int.
int WholeSeconds(TimeSpan span);
// The start of the device's calendar day at that instant.
DateTime LocalDate(DateTime utc);
// Between two UTC date texts, both included.
bool IsWithin(DateTime now, std::string_view start, std::string_view end);

}  // namespace rule
