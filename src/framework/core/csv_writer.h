// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// Writes lines of quoted values to a new UTF-8 file.
class CsvWriter {
 public:
  // Throws when the file cannot be made.
  explicit CsvWriter(const std::filesystem::path& filePath);

  void WriteLine(const std::vector<std::string>& values);
  void Close();

 private:
  std::ofstream writer_;
};
