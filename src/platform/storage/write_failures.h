// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <system_error>

// Why a save of the player's could not be made, gathered where it failed, so that the game can tell
// the player what was not saved and go on. The player hears of it once; after a save that
// succeeds, a later failure is told again. Any thread may note one.
enum class WriteFailure {
  kDiskFull,  // no room is left on the disk, or in the user's share of it
  kReadOnly,  // the folder takes no writes
  kOther,
};

void NoteWriteFailure(const std::error_code& cause);
void NoteWriteSuccess();
// The failure to tell, once.
std::optional<WriteFailure> TakeWriteFailure();

WriteFailure FailureOf(const std::error_code& cause);

// Where a request found no room: on this device, where a download is kept and where the server in
// the game keeps its files, or on a server elsewhere, whose disk only its keeper can clear.
enum class FullDisk { kThisDevice, kServer };

// A request failed for want of room. The offer to retry it says so, once.
void NoteRequestFailedForRoom(FullDisk where);
std::optional<FullDisk> TakeRequestFailedForRoom();
