// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

#include "platform/storage/files.h"

// What may happen to a file of the game's while the game is not looking.
struct Damage {
  const char* name;
  void (*apply)(const std::filesystem::path& file);
};

inline constexpr char kJunk[] = "\x93\xff junk \x01";

inline const Damage kDamages[] = {
    {"emptied", [](const std::filesystem::path& file) { ReplaceFile(file, ""); }},
    {"overwritten with junk", [](const std::filesystem::path& file) { ReplaceFile(file, kJunk); }},
    {"cut in half",
     [](const std::filesystem::path& file) {
       std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
     }},
    {"removed", [](const std::filesystem::path& file) { std::filesystem::remove(file); }},
    // Stands for a file without read permission, which the tests' user may read all the same.
    {"made unreadable",
     [](const std::filesystem::path& file) {
       std::filesystem::remove(file);
       std::filesystem::create_symlink("nowhere", file);
     }},
    {"replaced by a folder",
     [](const std::filesystem::path& file) {
       std::filesystem::remove(file);
       std::filesystem::create_directories(file / "something");
     }},
};
