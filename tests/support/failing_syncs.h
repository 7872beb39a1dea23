// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Makes the syncs of the SQLite files whose path holds `pattern` fail with an I/O error while
// `Fail(true)` holds, as a disk that has lost a write says at one sync, and may not at the next.
// Only the files opened while it lives are reached.
class FailingSyncs {
 public:
  explicit FailingSyncs(std::string pattern);
  FailingSyncs(const FailingSyncs&) = delete;
  FailingSyncs& operator=(const FailingSyncs&) = delete;
  ~FailingSyncs();

  void Fail(bool failing);
};
