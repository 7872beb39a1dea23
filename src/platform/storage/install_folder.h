#pragma once

#include <filesystem>

// The folder that holds the running program, whatever the working directory is.
std::filesystem::path InstallFolder();

// The baked content beside the program: resources/, archives/, tables/ and web/.
std::filesystem::path ContentFolder();
