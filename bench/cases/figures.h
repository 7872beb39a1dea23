// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>

// The measurements of one run of the benchmarks, and the figures that the game must meet, which
// are worked out from them at the end so that every ratio compares measurements of the same run.
namespace figures {

// Keeps a measurement under its name, such as "logic.200"; a later one of that name replaces it.
void Measure(const std::string& name, double value);

// Prints each figure whose measurements this run made, beside its target.
void PrintTable();

}  // namespace figures
