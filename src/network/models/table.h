// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A structured value of the user data or the title data is one object around a list of rows. The
// list is named "field" in most and "fields" in some; under the wrong name it reads as empty.
// A model that belongs to one key names it, for ReadModel and WriteModel in stored_data.h.

#include <boost/describe.hpp>
#include <vector>

template <class Row, const char* kStoredUnder = nullptr>
struct FieldTable {
  using Field = Row;
  static constexpr const char* kKey = kStoredUnder;

  std::vector<Row> field;

  BOOST_DESCRIBE_CLASS(FieldTable, (), (field), (), ())
};

template <class Row, const char* kStoredUnder = nullptr>
struct FieldsTable {
  using Field = Row;
  static constexpr const char* kKey = kStoredUnder;

  std::vector<Row> fields;

  BOOST_DESCRIBE_CLASS(FieldsTable, (), (fields), (), ())
};

// The first row whose member has this value, or null: FindRow(units, &UnitInfo::unit_id, 7).
template <class Rows, class Member, class Value>
auto FindRow(Rows& rows, Member member, const Value& value) -> decltype(rows.data()) {
  for (auto& row : rows) {
    if (row.*member == value) return &row;
  }
  return nullptr;
}
