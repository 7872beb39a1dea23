// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/host/log_file.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <chrono>

// Appends lines to the log and flushes each one, with written_ tracking the file's size so that
// Write knows when to rotate. Open sets that count and the handle together, at the start and after
// each rotation.
LogFile::LogFile(std::filesystem::path file, std::uintmax_t mostBytes)
    : file_(std::move(file)), mostBytes_(mostBytes) {
  Open();
}

std::filesystem::path LogFile::OlderOf(const std::filesystem::path& file) {
  std::filesystem::path older = file;
  return older += ".1";
}

void LogFile::Open() {
  std::error_code none;
  std::filesystem::create_directories(file_.parent_path(), none);
  written_ = std::filesystem::file_size(file_, none);
  // On failure file_size gives the largest value, which would make every Write rotate.
  if (none) written_ = 0;
  output_.reset(std::fopen(file_.c_str(), "a"));
}

void LogFile::Rotate() {
  output_.reset();
  std::error_code none;
  std::filesystem::rename(file_, OlderOf(file_), none);
  Open();
}

void LogFile::Write(std::string_view level, std::string_view line) {
  // Checked before writing, so the file can pass the limit by one line.
  if (written_ >= mostBytes_) Rotate();
  if (!output_) return;
  const auto now = std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
  const std::string text = fmt::format("{:%Y-%m-%dT%H:%M:%S}Z {} {}\n", now, level, line);
  if (std::fputs(text.c_str(), output_.get()) < 0) return;
  std::fflush(output_.get());
  written_ += text.size();
}
