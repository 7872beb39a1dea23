// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/storage/write_failures.h"

#include <cerrno>
#include <mutex>
#include <utility>

namespace {

struct Failures {
  std::mutex mutex;
  std::optional<WriteFailure> untold;
  bool told = false;  // since the last save that succeeded
  std::optional<FullDisk> requestFailedForRoom;
};

Failures& TheFailures() {
  static Failures failures;
  return failures;
}

}  // namespace

WriteFailure FailureOf(const std::error_code& cause) {
  // std::errc has no name for a used-up quota, so that one is compared by its errno value.
  if (cause == std::errc::no_space_on_device || cause.value() == EDQUOT) {
    return WriteFailure::kDiskFull;
  }
  const bool readOnly = cause == std::errc::read_only_file_system ||
                        cause == std::errc::permission_denied ||
                        cause == std::errc::operation_not_permitted;
  return readOnly ? WriteFailure::kReadOnly : WriteFailure::kOther;
}

void NoteWriteFailure(const std::error_code& cause) {
  Failures& failures = TheFailures();
  const std::scoped_lock lock(failures.mutex);
  // Until a failure is taken, a later one replaces it: a full disk followed by a read-only folder
  // is told as read-only. Once one is told, others are dropped until NoteWriteSuccess.
  if (!failures.told) failures.untold = FailureOf(cause);
}

void NoteWriteSuccess() {
  Failures& failures = TheFailures();
  const std::scoped_lock lock(failures.mutex);
  // A failure not yet taken stays in untold, so the player still hears of it after a later
  // success.
  failures.told = false;
}

std::optional<WriteFailure> TakeWriteFailure() {
  Failures& failures = TheFailures();
  const std::scoped_lock lock(failures.mutex);
  // Finding nothing must leave told as it is, or the first real failure after an empty call would
  // be dropped.
  if (failures.untold) failures.told = true;
  return std::exchange(failures.untold, std::nullopt);
}

void NoteRequestFailedForRoom(FullDisk where) {
  Failures& failures = TheFailures();
  const std::scoped_lock lock(failures.mutex);
  // The latest place wins, and told plays no part, so this is noted even after a write failure was
  // told.
  failures.requestFailedForRoom = where;
}

std::optional<FullDisk> TakeRequestFailedForRoom() {
  Failures& failures = TheFailures();
  const std::scoped_lock lock(failures.mutex);
  return std::exchange(failures.requestFailedForRoom, std::nullopt);
}
