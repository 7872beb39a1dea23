// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/server_process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>

#include "platform/storage/install_folder.h"

ServerProcess::ServerProcess(const std::filesystem::path& dataFolder,
                             std::vector<std::string> options) {
  options.insert(options.begin(), {InstallFolder() / "lantern-lane-server", "--data-dir",
                                   dataFolder, "--listen", "127.0.0.1:0"});
  Start(std::move(options));

  // What it logs on its way there stays part of its output.
  constexpr std::string_view kGreeting = "listening on ";
  std::optional<std::string> line;
  while ((line = ReadLine()) && !line->starts_with(kGreeting)) rest_ += *line + "\n";
  if (!line) {
    Kill();
    throw std::runtime_error("the server did not start: " + rest_);
  }
  url_ = line->substr(kGreeting.size());
  KeepOutput();
}

ServerProcess::~ServerProcess() {
  Kill();
}

void ServerProcess::Start(std::vector<std::string> arguments) {
  std::vector<char*> words;
  for (std::string& argument : arguments) words.push_back(argument.data());
  words.push_back(nullptr);

  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
  process_ = fork();
  if (process_ == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);  // a test that crashes leaves no server behind
    dup2(ends[1], STDOUT_FILENO);
    dup2(ends[1], STDERR_FILENO);
    execv(words[0], words.data());
    _exit(1);
  }
  close(ends[1]);
  output_ = ends[0];
}

// Nothing once the output has ended.
std::optional<std::string> ServerProcess::ReadLine() const {
  std::string line;
  char letter = 0;
  while (read(output_, &letter, 1) == 1) {
    if (letter == '\n') return line;
    line += letter;
  }
  if (line.empty()) return std::nullopt;
  return line;
}

int ServerProcess::Signal(int signal) {
  Send(signal);
  int status = 0;
  waitpid(std::exchange(process_, 0), &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

void ServerProcess::Send(int signal) const {
  kill(process_, signal);
}

// Read all along, so that a server that logs much never waits for the pipe.
void ServerProcess::KeepOutput() {
  reader_ = std::thread([this] {
    char piece[4096];
    ssize_t size = 0;
    while ((size = read(output_, piece, sizeof piece)) > 0) {
      const std::lock_guard lock(mutex_);
      rest_.append(piece, size);
    }
  });
}

// The server writes a line before it answers the call that caused it; the reader needs a moment.
std::string ServerProcess::TakeOutput() {
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  const std::lock_guard lock(mutex_);
  return std::exchange(rest_, {});
}

std::string ServerProcess::Output() {
  if (reader_.joinable()) reader_.join();
  return rest_;
}

void ServerProcess::Kill() {
  if (process_ > 0) {
    kill(process_, SIGKILL);
    waitpid(std::exchange(process_, 0), nullptr, 0);
  }
  if (reader_.joinable()) reader_.join();
  if (output_ >= 0) close(std::exchange(output_, -1));
}
