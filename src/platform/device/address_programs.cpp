// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/device/address_programs.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ranges>
#include <string>
#include <vector>

// Finds out whether an address handed to the desktop's opener would reach a program. The opener
// must be on PATH; then the registry program is asked for the scheme's handler, and a browser is
// looked for only when it names none. The query runs as a child process whose output comes back
// through a pipe, and a failure on the way counts as no handler. Nothing is cached, so a query
// blocks its caller until the child has ended.
extern char** environ;

namespace device {
namespace {

constexpr char kOpener[] = "xdg-open";
constexpr char kRegistry[] = "xdg-mime";
// What the opener falls back on when no program is registered for a scheme.
constexpr std::array kFallbackBrowsers = {"x-www-browser", "www-browser", "firefox", "chromium"};

bool OnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  if (!path) return false;
  // An empty entry, as in "/bin::/usr/bin", leaves just the program's name, which is then looked
  // up in the current folder.
  for (const auto& folder : std::views::split(std::string_view(path), ':')) {
    const std::filesystem::path file =
        std::filesystem::path(std::string_view(folder.begin(), folder.end())) / program;
    if (::access(file.c_str(), X_OK) == 0) return true;
  }
  return false;
}

// Starts a program with its standard output into `output`; none when it cannot be started.
std::optional<pid_t> Spawn(std::vector<std::string> words, int output) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The pipe's own descriptors are close-on-exec, but the copy made here is not, so the program
  // keeps only its standard output.
  posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char*> arguments;
  // These pointers reach into `words`, which must stay alive and unchanged until the spawn; the
  // list has to end with a null pointer.
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  pid_t child = 0;
  const int failure =
      posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return failure == 0 ? std::optional(child) : std::nullopt;
}

std::string ReadAll(int input) {
  std::string text;
  std::array<char, 256> buffer{};
  ssize_t count = 0;
  while ((count = ::read(input, buffer.data(), buffer.size())) > 0) {
    text.append(buffer.data(), static_cast<std::size_t>(count));
  }
  return text;
}

// What a program writes to its standard output; empty when it cannot be run or fails.
std::string OutputOf(std::vector<std::string> words) {
  std::array<int, 2> ends{};
  if (::pipe2(ends.data(), O_CLOEXEC) != 0) return "";
  const std::optional<pid_t> child = Spawn(std::move(words), ends[1]);
  ::close(ends[1]);
  // This process's writing end is closed by now. Were it still open, ReadAll would wait forever
  // for the end of the pipe.
  const std::string output = child ? ReadAll(ends[0]) : "";
  ::close(ends[0]);
  int status = 0;
  // Waiting comes after reading, since a child that fills the pipe cannot exit until somebody
  // reads it.
  if (!child || ::waitpid(*child, &status, 0) != *child) return "";
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? output : "";
}

bool HasRegistered(std::string_view scheme) {
  const std::string handler =
      OutputOf({kRegistry, "query", "default", "x-scheme-handler/" + std::string(scheme)});
  // Blanks and line ends alone mean no handler: "\n" gives false, "browser.desktop\n" gives true.
  return handler.find_first_not_of(" \n") != std::string::npos;
}

bool HasFallbackBrowser() {
  // A BROWSER that is set is taken at its word, without a look at PATH; an empty one counts as
  // unset.
  if (const char* browser = std::getenv("BROWSER"); browser && *browser) return true;
  return std::ranges::any_of(kFallbackBrowsers, [](const char* name) { return OnPath(name); });
}

}  // namespace

bool DesktopOpens(std::string_view scheme) {
  return OnPath(kOpener) && (HasRegistered(scheme) || HasFallbackBrowser());
}

}  // namespace device
