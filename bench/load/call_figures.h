// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

// What the calls of a load run took and how they failed, by call name. Each client keeps its own,
// and the run merges them at the end, so that no lock stands between two clients' calls.
class CallFigures {
 public:
  // A failure is the code that the call or its function answered, or 0 for no answer at all.
  void Add(const std::string& name, std::chrono::steady_clock::duration spent,
           std::optional<int> failure);
  void Merge(const CallFigures& other);

  // A table of calls/s, the mean, p50, p95, p99 and errors of each call and of all together,
  // over a run of that many seconds.
  void Print(std::FILE* output, double seconds) const;
  int Errors() const;

 private:
  struct Figures {
    std::vector<double> milliseconds;
    std::map<int, int> failures;  // by code
  };

  static void PrintLine(std::FILE* output, const std::string& name, Figures figures,
                        double seconds);

  std::map<std::string, Figures> byCall_;
};
