// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

class Component;

// Writes a fault to standard error and goes on. Under test every report is a failure.
void Report(std::string_view where, std::string_view what);
void Report(const Component& where, std::string_view what);

// The reports since the last call.
std::vector<std::string> TakeReports();

// Runs a call into a component, turning an exception into a report.
template <class Where, class Call>
void Guarded(const Where& where, Call&& call) {
  try {
    call();
  } catch (const std::exception& error) {
    Report(where, error.what());
  }
}
