// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/core/csv_writer.h"

#include <iomanip>

// Turns stream failures into exceptions before opening the file, so that a failed open or a later
// failed write throws. An existing file is emptied.
CsvWriter::CsvWriter(const std::filesystem::path& filePath) {
  writer_.exceptions(std::ios::failbit | std::ios::badbit);
  writer_.open(filePath, std::ios::trunc);
}

void CsvWriter::WriteLine(const std::vector<std::string>& values) {
  const char* separator = "";
  for (const std::string& value : values) {
    // Only the first value goes without a comma. A quote inside a value is doubled, so a"b becomes
    // "a""b".
    writer_ << std::exchange(separator, ",") << std::quoted(value, '"', '"');
  }
  writer_ << '\n';
}

void CsvWriter::Close() {
  if (writer_.is_open()) writer_.close();
}
