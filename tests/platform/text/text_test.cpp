// SPDX-License-Identifier: GPL-3.0-or-later
#include <gmock/gmock.h>

#include "platform/text/encoding.h"
#include "platform/text/format.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "platform/text/unicode.h"

namespace {

// Pins down number formatting, strict parsing, UTF-8 handling, trimming and byte encodings through
// literal inputs and outputs. The cases share no state, so each test stands alone.
TEST(Text, FormatsNumbersInEveryStyle) {
  EXPECT_EQ(FormatText("{1:D2}:{0:00} {{{2}}}", 5, -7, "灯"), "-07:05 {灯}");
  EXPECT_EQ(FormatText("{0:N0} {1:N0} {2:N1}", -1234567, 0, 999.95), "-1,234,567 0 1,000.0");
  EXPECT_EQ(FormatText("{0:###,###,###,###0} {1:#,###0}", 1234567, 0), "1,234,567 0");
  // 2.675f lies just below 2.675 in binary yet must give 2.68, so rounding works on its short
  // decimal form. Halves go away from zero (2.5 gives 3), and a value that rounds to zero loses
  // its minus.
  EXPECT_EQ(FormatText("{0:0.00} {1:0.00} {2:0.#} {3:N0}", 2.675f, -0.001, 3.0, 2.5),
            "2.68 0.00 3 3");
  EXPECT_EQ(FormatText("{0} {1} {2,3}|{2,-3}|{2:X2}", 0.1f, 2.0, 10), "0.1 2  10|10 |0A");
  EXPECT_EQ(FormatText("{0:yyyy/MM/dd}", DateTime(2026, 3, 4)), "2026/03/04");
}

// The screens' three grouping formats and the shared helper agree at every edge.
TEST(Text, GroupsDigitsAlikeInEachOfTheScreensFormats) {
  const std::pair<std::int64_t, const char*> cases[] = {
      {0, "0"},
      {7, "7"},
      {999, "999"},
      {1000, "1,000"},
      {-1, "-1"},
      {-999, "-999"},
      {-1000, "-1,000"},
      {99999999, "99,999,999"},
      {100000, "100,000"},
      {1000000, "1,000,000"},
      {INT64_C(1234567890123), "1,234,567,890,123"}};
  for (const auto& [number, text] : cases) {
    EXPECT_EQ(GroupDigits(number), text);
    for (const char* format : {"{0:###,###,###,###0}", "{0:#,###0}", "{0:N0}"}) {
      EXPECT_EQ(FormatText(format, number), text) << format;
    }
  }
}

TEST(Text, RefusesBadFormats) {
  // With one argument only index 0 exists; the rest are an empty or unclosed field, a stray brace,
  // an unknown style and a width that is no number.
  for (const char* format : {"{1}", "{-1}", "{}", "{0", "}", "{0:Q}", "{0,x}"}) {
    EXPECT_THROW(FormatText(format, 1), FormatError) << format;
  }
}

TEST(Text, ParsesNumbersStrictly) {
  EXPECT_EQ(TryParseInt(" +12 "), 12);
  // 2147483648 is one above the largest 32-bit int.
  for (const char* text : {"", "1.5", "1x", "+-1", "2147483648"}) EXPECT_FALSE(TryParseInt(text));
  EXPECT_FALSE(TryParseDouble("nan"));
}

TEST(Text, CountsUtf16Units) {
  EXPECT_EQ(Utf16Length("a灯🏮"), 4);
  // The lantern takes two units, so units 1 and 2 are 灯 and half a pair; the half is dropped.
  EXPECT_EQ(Utf16Substring("a灯🏮b", 1, 2), "灯");
  EXPECT_EQ(DecodeUtf8("a\xe7\x81"), U"a\uFFFD");
}

TEST(Text, SplitsAndTrims) {
  EXPECT_THAT(Split("a,,b,", ','), testing::ElementsAre("a", "", "b", ""));
  EXPECT_EQ(Trim("\u3000 灯 a\n"), "灯 a");
  EXPECT_EQ(ToUpper("az灯_"), "AZ灯_");
}

TEST(Text, EncodesBytes) {
  EXPECT_EQ(EncodeBase64("lamp"), "bGFtcA==");
  EXPECT_EQ(DecodeBase64("bGFt\ncA=="), "lamp");
  EXPECT_FALSE(DecodeBase64("{not base64}"));
  EXPECT_EQ(Crc32().ComputeChecksum("123456789"), 0xCBF43926);
  // The checksum 0x352441C2 comes out lowest byte first.
  EXPECT_EQ(Crc32().ComputeChecksumBytes("abc"), "\xc2\x41\x24\x35");
  EXPECT_EQ(Crc32().ComputeChecksum(""), 0u);
}

}  // namespace
