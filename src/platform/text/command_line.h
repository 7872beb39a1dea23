// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <CLI/CLI.hpp>
#include <functional>
#include <optional>
#include <string>

// Reads a program's command line into the options that `app` declares. --help and --version print
// to standard output and end the program with 0. A usage error ends it with 2, and says what was
// wrong and how the program is used on standard error. Nothing when the program is to go on.
std::optional<int> ParseCommandLine(CLI::App& app, int argc, char** argv);

// A check of an option's value by a reader that throws std::invalid_argument, so that a value that
// it refuses is a usage error.
CLI::Validator ReadableBy(std::function<void(const std::string&)> read);
