// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class KeptFile;

// Saves that the disk refused, held in memory until it takes them. A read of the file sees what
// is held as if it were written, and each is tried again, so that what the player changed on a
// full disk is saved once there is room, even when nothing else is saved after it. Any thread
// may use them; two writes of one file never cross.
namespace held_writes {

// Writes the bytes, or holds them when the disk refuses; a refusal is noted for the player
// (write_failures.h). Once what was held is written, and nothing else is, the next refusal is
// told again.
void WriteOrHold(const KeptFile& file, std::string_view bytes);
// The bytes held for the file at that path, which its folder does not have yet.
std::optional<std::string> Held(const std::filesystem::path& path);
// The file is gone, and what was held for it with it.
void Drop(const std::filesystem::path& path);
// Forgets every held write, as when the player's folders are left.
void DropAll();
// Tries every held write again. True when nothing is held any more.
bool Retry();
bool Any();

}  // namespace held_writes
