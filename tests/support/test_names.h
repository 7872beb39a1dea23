#pragma once

// Names for the cases of a parameterised test, so that each keeps its name from run to run and
// can be run again by it: "turned, cut at the edge" becomes TurnedCutAtTheEdge.

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

inline std::string TestName(std::string_view words) {
  std::string name;
  bool wordStarts = true;
  for (const char letter : words) {
    const auto byte = static_cast<unsigned char>(letter);
    if (!std::isalnum(byte)) {
      wordStarts = true;
      continue;
    }
    name += wordStarts ? static_cast<char>(std::toupper(byte)) : letter;
    wordStarts = false;
  }
  return name;
}

// For cases that are a plain text, such as a window's size.
struct NameByText {
  template <typename Text>
  std::string operator()(const testing::TestParamInfo<Text>& info) const {
    return TestName(info.param);
  }
};

// For cases that carry their words in a field `what`.
struct NameByWhat {
  template <typename Case>
  std::string operator()(const testing::TestParamInfo<Case>& info) const {
    return TestName(info.param.what);
  }
};
