// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "platform/render/text/font.h"
#include "platform/storage/files.h"
#include "platform/text/unicode.h"
#include "support/folders.h"

namespace {

// Checks that the fonts can draw the characters used in the listed content and source folders. The
// test walks each folder recursively and passes its regular files to ExpectDrawable, which reports
// a failing character with its file and line.
constexpr char32_t kLastAscii = 0x7f;
constexpr char32_t kByteOrderMark = 0xfeff;

void ExpectDrawable(const std::filesystem::path& file) {
  int line = 1;
  for (const char32_t character : DecodeUtf8(ReadFile(file).value())) {
    // Counted before the skip below, because a newline is ASCII itself and would not get past it.
    if (character == U'\n') ++line;
    if (character <= kLastAscii || character == kByteOrderMark || Font::Has(character)) continue;
    ADD_FAILURE() << file.string() << ":" << line << ": neither font has "
                  << EncodeUtf8({&character, 1});
  }
}

}  // namespace

TEST(Fonts, HaveEveryCharacterOfTheTemplatesTablesAndCode) {
  // Proves that Has can answer false; otherwise the scan could not fail.
  ASSERT_FALSE(Font::Has(U'\U0001F3EE'));
  for (const char* folder :
       {"content/scenes", "content/templates", "content/tables", "content/text", "src/framework",
        "src/network", "src/battle", "src/startup", "src/battle_lobby", "src/units", "src/shop"}) {
    if (!std::filesystem::exists(SourceFolder() / folder)) continue;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(SourceFolder() / folder)) {
      if (entry.is_regular_file()) ExpectDrawable(entry.path());
    }
  }
}
