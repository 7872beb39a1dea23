// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/storage/drafts.h"

#include <signal.h>

#include <cerrno>
#include <optional>
#include <regex>
#include <string>

namespace {

namespace fs = std::filesystem;

// The drafts lie beside the files, which lie no deeper than this below the folder.
constexpr int kDeepest = 4;

// The process that wrote the draft, or none when the name is not a draft's.
std::optional<pid_t> WriterOf(const fs::path& file) {
  static const std::regex kDraft(R"(.+\.([0-9]{1,9})\.new(-journal|-wal|-shm)?)");
  std::smatch match;
  const std::string name = file.filename().string();
  if (!std::regex_match(name, match, kDraft)) return std::nullopt;
  return static_cast<pid_t>(std::stol(match[1]));
}

bool Runs(pid_t process) {
  return kill(process, 0) == 0 || errno == EPERM;
}

}  // namespace

void SweepDrafts(const fs::path& folder, bool held) {
  std::error_code failure;
  constexpr auto kOptions = fs::directory_options::follow_directory_symlink |
                            fs::directory_options::skip_permission_denied;
  fs::recursive_directory_iterator entry(folder, kOptions, failure);
  for (; !failure && entry != fs::recursive_directory_iterator(); entry.increment(failure)) {
    if (entry.depth() >= kDeepest) entry.disable_recursion_pending();
    const std::optional<pid_t> writer = WriterOf(entry->path());
    std::error_code ignored;
    if (!writer || entry->is_directory(ignored) || (!held && Runs(*writer))) continue;
    fs::remove(entry->path(), ignored);
  }
}
