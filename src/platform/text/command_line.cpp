// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text/command_line.h"

#include <fmt/format.h>

#include <stdexcept>

namespace {

constexpr int kUsageError = 2;

}  // namespace

std::optional<int> ParseCommandLine(CLI::App& app, int argc, char** argv) {
  try {
    app.parse(argc, argv);
    return std::nullopt;
  } catch (const CLI::Success& request) {
    // CLI::Success derives from CLI::ParseError, so it is caught first; otherwise --help would end
    // as a usage error.
    return app.exit(request);
  } catch (const CLI::ParseError& error) {
    fmt::print(stderr, "{}: {}\n\n{}", app.get_name(), error.what(), app.help());
    return kUsageError;
  }
}

CLI::Validator ReadableBy(std::function<void(const std::string&)> read) {
  return CLI::Validator(
      [read = std::move(read)](std::string& text) -> std::string {
        try {
          read(text);
          return "";
        } catch (const std::invalid_argument& refusal) {
          // CLI11 turns a returned message into a validation error, which ParseCommandLine reports
          // with status 2. Exceptions of other types pass through.
          return refusal.what();
        }
      },
      "");
}
