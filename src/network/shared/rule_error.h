// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>

// A rule helper's refusal. Its message is the decimal text of its result code.
class RuleError : public std::runtime_error {
 public:
  explicit RuleError(int code) : std::runtime_error(std::to_string(code)), code_(code) {}

  int Code() const { return code_; }

 private:
  int code_;
};
