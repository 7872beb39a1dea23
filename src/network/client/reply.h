// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "network/client/backend_result.h"
#include "network/records/api_record.h"
#include "platform/backend/result.h"

class WebRequest;

// An answer of either road, reduced to its JSON text before it is read as a response record.
struct Reply {
  static Reply From(const std::optional<BackendResult>& result);
  static Reply From(const WebRequest& request);
  static Reply From(const backend::Result<backend::FunctionResult>& execution);

  // No text gives result 12, and one that does not fit gives 11.
  template <class T>
  T Read() const {
    std::optional<T> record = text ? json::TryRead<T>(*text) : std::nullopt;
    const bool fits = record.has_value();
    if (!fits) record.emplace();
    Complete(*record, fits);
    return std::move(*record);
  }

  std::optional<std::string> text;
  std::string received;  // as it came
  std::string url;       // only the old road has one

 private:
  void Complete(AKResponse& record, bool fits) const;
};

// Reads an answer without any of the sender's vetting, as after a cloud function that a screen has
// executed itself.
template <class T, class Source>
T GetResponse(const Source& answer) {
  return Reply::From(answer).template Read<T>();
}
