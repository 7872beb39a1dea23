// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/store/database_copy.h"

#include <SQLiteCpp/Backup.h>
#include <SQLiteCpp/SQLiteCpp.h>
#include <signal.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <regex>

#include "platform/storage/kept_file.h"
#include "platform/text/numbers.h"
#include "server/log.h"

namespace server {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kBusyTimeoutMilliseconds = 5000;
// 4 MB a step; a pause between steps in the background leaves the disk to the calls.
constexpr int kPagesAStep = 1024;
constexpr std::chrono::milliseconds kBackgroundPause{5};
constexpr std::chrono::milliseconds kBusyPause{20};
// A copy takes the file's write-ahead mode with its pages, and is in it, with a log and its index,
// until it is put back in one file.
constexpr std::array kDraftCompanions = {"", "-journal", "-wal", "-shm"};

struct Stopped {};

struct Pace {
  std::chrono::milliseconds pause{0};
  const std::atomic<bool>* stopping = nullptr;
};

void Remove(const fs::path& draft) {
  for (const char* companion : kDraftCompanions) {
    std::error_code absent;
    fs::remove(draft.string() + companion, absent);
  }
}

// A read of the whole file that no write changes: the backup sees one state of it from its first
// step to its last, and never has to start again.
void BeginRead(SQLite::Database& source) {
  source.exec("BEGIN");
  source.execAndGet("SELECT count(*) FROM sqlite_master");
}

void CheckSound(SQLite::Database& source) {
  const std::string check = source.execAndGet("PRAGMA quick_check").getString();
  if (check != "ok") throw std::runtime_error("the database is not sound: " + check);
}

void Step(SQLite::Backup& backup, const Pace& pace) {
  while (true) {
    const int result = backup.executeStep(kPagesAStep);
    if (result == SQLITE_DONE) return;
    if (pace.stopping && *pace.stopping) throw Stopped{};
    const bool busy = result == SQLITE_BUSY || result == SQLITE_LOCKED;
    if (busy || pace.pause.count() > 0) std::this_thread::sleep_for(busy ? kBusyPause : pace.pause);
  }
}

void BackUp(SQLite::Database& source, const fs::path& draft, const Pace& pace) {
  SQLite::Database copy(draft.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
  SQLite::Backup backup(copy, source);
  Step(backup, pace);
  // A copy in one file, which a plain copy of its bytes restores.
  copy.exec("PRAGMA journal_mode = DELETE");
}

// Throws what stopped it, with the draft removed.
void Copy(const fs::path& file, bool check, const Pace& pace) {
  const fs::path draft = DatabaseCopy::DraftOf(KeptFile::CopyOf(file));
  try {
    SQLite::Database source(file.string(), SQLite::OPEN_READWRITE, kBusyTimeoutMilliseconds);
    BeginRead(source);
    if (check) CheckSound(source);
    BackUp(source, draft, pace);
    fs::rename(draft, KeptFile::CopyOf(file));
  } catch (...) {
    Remove(draft);
    throw;
  }
}

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// A process that is gone can be told from one that runs, even one of another user.
bool IsRunning(int process) {
  return process == getpid() || kill(process, 0) == 0 || errno != ESRCH;
}

}  // namespace

DatabaseCopy::~DatabaseCopy() {
  StopBackground();
}

void DatabaseCopy::StartInBackground() {
  StopBackground();
  stopping_ = false;
  background_ = std::jthread([this] {
    const Clock::time_point start = Clock::now();
    try {
      Copy(file_, false, {.pause = kBackgroundPause, .stopping = &stopping_});
      Log(LogLevel::kInfo, "kept a copy of the database as {} in {:.1f} s",
          KeptFile::CopyOf(file_).string(), SecondsSince(start));
    } catch (const Stopped&) {
      Log(LogLevel::kInfo, "stopped the copy of the database that began at the start");
    } catch (const std::exception& error) {
      Log(LogLevel::kWarning, "cannot keep a copy of the database: {}; the copy before stays",
          error.what());
    }
  });
}

void DatabaseCopy::WaitForBackground() {
  if (background_.joinable()) background_.join();
}

void DatabaseCopy::StopBackground() {
  stopping_ = true;
  WaitForBackground();
}

void DatabaseCopy::MakeNow() {
  StopBackground();
  Copy(file_, true, {});
}

fs::path DatabaseCopy::DraftOf(const fs::path& file) {
  return file.string() + "." + std::to_string(getpid()) + ".new";
}

// Drafts are named after the file, or after its copy, and the process that made them.
void DatabaseCopy::SweepDrafts(const fs::path& file) {
  static const std::regex kDraft(R"((last-good\.)?([0-9]+)\.new(-journal|-wal|-shm)?)");
  const std::string prefix = file.filename().string() + ".";
  std::error_code unreadable;
  for (const fs::directory_entry& entry : fs::directory_iterator(file.parent_path(), unreadable)) {
    const std::string name = entry.path().filename().string();
    std::smatch match;
    if (!name.starts_with(prefix)) continue;
    const std::string rest = name.substr(prefix.size());
    if (!std::regex_match(rest, match, kDraft)) continue;
    const std::optional<int> process = TryParseInt(match[2].str());
    if (process && IsRunning(*process)) continue;
    std::error_code gone;
    fs::remove(entry.path(), gone);
    Log(LogLevel::kInfo, "removed {}, left by a process that ended before it was done",
        entry.path().string());
  }
}

}  // namespace server
