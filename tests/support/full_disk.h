#pragma once

#include <string>

// Makes SQLite's writes to every file whose path holds `pattern` fail as a full disk does, while
// it lives: the system calls that SQLite writes through are swapped for ones that answer ENOSPC.
class FullDisk {
 public:
  explicit FullDisk(std::string pattern);
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;
  ~FullDisk();
};
