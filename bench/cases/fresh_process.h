// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

// Runs the benchmarks that the filter picks in a fresh process of this program, with its output
// set aside. The environment variable is set there to a file, where the process writes what it
// measured; gives that file's words, or nothing when the process failed.
std::optional<std::string> RunAlone(const std::string& filter, const std::string& variable,
                                    const std::string& extraEnvironment = {});
