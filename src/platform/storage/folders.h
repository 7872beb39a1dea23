// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

// Where the player's files live. Each kind has its own folder, as the desktop's conventions ask:
// settings under $XDG_CONFIG_HOME, what can be fetched or made again under $XDG_CACHE_HOME, what
// would be lost for good under $XDG_DATA_HOME, and the state of this run that the next one picks
// up (the log, the running battle, new marks) under $XDG_STATE_HOME, each in a folder named after
// the program (ProgramNames). A home that is unset or not absolute counts as unset, and then
// ~/.config,
// ~/.cache, ~/.local/share and ~/.local/state stand in. When one is needed and neither it nor
// HOME is an absolute path, they throw std::runtime_error, unless SetDataFolder chose a folder.
std::filesystem::path SettingsFolder();
std::filesystem::path CacheFolder();
std::filesystem::path DataFolder();
std::filesystem::path StateFolder();

// Keeps all four kinds in this one folder; an empty path gives each its own folder again.
void SetDataFolder(const std::filesystem::path& folder);
bool DataFolderIsChosen();

// $XDG_DATA_HOME or what stands in for it, for a program that keeps its own folder there.
std::filesystem::path UserDataHome();
