// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

// Moves a file or a folder to `to`, creating the folders above it. Nothing is lost when the move is
// interrupted, and calling it again finishes it: on one file system each entry is renamed in one
// step; across file systems a file is copied under a temporary name, renamed into place, and only
// then removed. A folder is merged into a folder that is already there. A file that is already
// there wins when it holds the same bytes; otherwise both stay where they are. A link moves as a
// link to what it pointed at.
// Throws std::filesystem::filesystem_error.
void MoveEntry(const std::filesystem::path& from, const std::filesystem::path& to);
