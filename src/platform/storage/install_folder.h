// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

// The folder that holds the running program, whatever the working directory is.
std::filesystem::path InstallFolder();

// The baked content: resources/, archives/, tables/ and web/. It lies beside the program in the
// build folder, and in share/NAME (or below the data folder that the build chose) of the prefix
// that the program is installed in, where NAME is the program's (ProgramNames).
std::filesystem::path ContentFolder();
