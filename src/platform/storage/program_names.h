// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// What the platform is told of the program that runs on it, since it knows of no program itself.
// Each main hands it over first thing, before any folder, file or address is asked for; it is set
// once, before any other thread starts, and only read after that.
struct ProgramNames {
  // The folder of the program's files under each of the user's homes and under the installed
  // data, and the stem of its lock file.
  std::string name;
  // The address by which the program's tables and settings name its own server. It is never looked
  // up: the transport knows where the server really is.
  std::string ownOrigin;

  static void Set(ProgramNames names);
  // Throws std::logic_error while no main has handed them over.
  static const ProgramNames& Get();
};
