// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "platform/wire/backend_calls.h"

namespace backend {

// A call's answer, or why there is none. It tests false for a failed call.
template <class T>
class Result {
 public:
  Result(T answer) : answer_(std::move(answer)) {}
  Result(Error error) : error_(std::move(error)) {}

  explicit operator bool() const { return answer_.has_value(); }

  // Using the answer of a failed call throws; the text is the code, a blank and the message.
  const T& operator*() const {
    if (!answer_) throw std::runtime_error(std::to_string(error_.code) + " " + error_.message);
    return *answer_;
  }
  const T* operator->() const { return &**this; }

  // Code 0 and no message after a success. The message is fit for the log.
  const Error& Failure() const { return error_; }

 private:
  std::optional<T> answer_;
  Error error_;
};

}  // namespace backend
