// SPDX-License-Identifier: GPL-3.0-or-later
#include "network/records/api_record.h"

#include <fmt/format.h>

#include <boost/core/demangle.hpp>

#include "platform/text/numbers.h"
#include "platform/text/strings.h"

// Derives a command's name from its request type by demangling and cutting a trailing "Req", and
// turns lists of ids into comma-separated text and back.
std::string RequestStem(const std::type_info& request) {
  constexpr std::string_view kSuffix = "Req";
  std::string name = boost::core::demangle(request.name());
  if (name.ends_with(kSuffix)) name.resize(name.size() - kSuffix.size());
  return name;
}

std::string JoinIds(std::span<const std::int64_t> ids) {
  return fmt::to_string(fmt::join(ids, ", "));
}

std::vector<std::int64_t> SplitIds(std::string_view text) {
  std::vector<std::int64_t> ids;
  // Order and duplicates are kept. One piece that fails to parse throws, and the ids read before
  // it are lost with the local list.
  for (const std::string& piece : SplitNonEmpty(text, ',')) ids.push_back(ParseInt64(piece));
  return ids;
}
