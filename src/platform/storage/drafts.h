// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

// A file is written as a draft beside its place, named after the file and the writing process
// (`NAME.PID.new`, with a database's journal beside it), and renamed into place once whole. A
// process killed while writing leaves its draft behind, as big as the file may be. This removes
// such drafts below the folder: those of processes that no longer run, and, in a folder that this
// process holds (FolderLock), every one, since no other may write there.
void SweepDrafts(const std::filesystem::path& folder, bool held);
