// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/json/json.h"

#include <gmock/gmock.h>

#include "platform/text/ordered_map.h"
#include "platform/time/date_time.h"

namespace {

// Reads and writes JSON through the members that Boost.Describe lists for each type, then checks
// what is refused and how a free-form json::Value is edited. The described order is the order of
// writing, with the base type's members first, so changing a description changes the text the
// first test expects.
enum class Colour { Red, Blue = 5 };
BOOST_DESCRIBE_ENUM(Colour, Red, Blue)

struct Reply {
  // Not zero, so that a test can tell a missing member from one that was read as 0.
  int result = -1;
};
BOOST_DESCRIBE_STRUCT(Reply, (), (result))

struct Row {
  std::int64_t id = 0;
  float rate = 0;
};
BOOST_DESCRIBE_STRUCT(Row, (), (id, rate))

struct Sample : Reply {
  std::string name = "kept";
  bool open = false;
  Colour colour = Colour::Red;
  std::vector<Row> rows;
  std::optional<std::vector<int>> list;
  OrderedMap<int, std::string> names;
  std::shared_ptr<Row> shared;
  DateTime at;
  json::Value raw;
};
BOOST_DESCRIBE_STRUCT(Sample, (Reply), (name, open, colour, rows, list, names, shared, at, raw))

TEST(Json, WritesWhatItReadsCompactlyInDeclarationOrder) {
  // The id is 2^53 + 1, which a double cannot hold, so integers must not pass through one. The
  // keys "7" before "2" and "z" before "a" would change places if either map were sorted.
  const std::string text =
      R"({"result":0,"name":"灯\"\n","open":true,"colour":5,"rows":[{"id":9007199254740993,)"
      R"("rate":0.1}],"list":[],"names":{"7":"a","2":"b"},"shared":{"id":1,"rate":2.0},)"
      R"("at":"2026-03-04T05:06:07Z","raw":{"z":[null],"a":1}})";
  EXPECT_EQ(json::Write(json::Read<Sample>(text)), text);
}

TEST(Json, KeepsMissingMembersAndSkipsUnknownOnes) {
  const auto sample =
      json::Read<Sample>(R"({"other":[1],"colour":"Blue","rows":[{"id":"-12","rate":3}]})");
  EXPECT_EQ(sample.result, -1);
  EXPECT_EQ(sample.name, "kept");
  EXPECT_EQ(sample.colour, Colour::Blue);
  // A quoted whole number is accepted for an integer, and the colour may come by name as well as
  // by number.
  EXPECT_EQ(sample.rows.at(0).id, -12);
  EXPECT_FALSE(sample.list);
  // An explicit null clears the member, whereas a missing one leaves "kept" alone.
  EXPECT_EQ(json::Read<Sample>(R"({"name":null,"rows":null})").name, "");
}

TEST(Json, RefusesWhatDoesNotFit) {
  // Among these, "{} x" has text after a complete value, and 4294967296 is 2^32, too large for an
  // int.
  for (const char* text :
       {"", "{", "[]", "{} x", R"({"result":"1x"})", R"({"result":""})", R"({"result":4294967296})",
        R"({"result":1e40})", R"({"open":1})", R"({"name":1})", R"({"rows":{}})",
        R"({"colour":"Green"})", R"({"at":"soon"})"}) {
    EXPECT_FALSE(json::TryRead<Sample>(text)) << text;
  }
  // The message names the members that lead to the fault, outermost first.
  EXPECT_THAT([] { json::Read<Sample>(R"({"rows":[{"rate":"1"}]})"); },
              testing::ThrowsMessage<json::Error>("rows: rate: expected a number"));
  // What is read can always be printed again.
  EXPECT_THAT([] { json::Parse(R"({"x":[1e999999]})"); },
              testing::ThrowsMessage<json::Error>(testing::HasSubstr("not finite")));
}

TEST(Json, ValueKeepsOrderThroughChanges) {
  json::Value value = json::Parse(R"({"a":1,"b":{"c":2},"d":3})");
  value.Erase("a");
  value["e"] = "x";
  EXPECT_EQ(json::Print(value), R"({"b":{"c":2},"d":3,"e":"x"})");
  // The new content is a part of the value being replaced, so it has to outlast the old one during
  // the assignment.
  value = value.At("b");
  EXPECT_EQ(value.At("c").AsInt(), 2);
  EXPECT_THROW(value.At("b"), json::Error);
}

}  // namespace
