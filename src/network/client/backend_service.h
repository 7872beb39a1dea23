// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "network/client/backend_result.h"

class BackendService;
class Component;

// A rule that has been given its request.
using BoundRule = std::function<RuleTask(BackendService&)>;

// Runs one server rule, with the checks of the session and of maintenance around it.
class BackendService {
 public:
  // The answers that a rule can give.
  static BackendResult Succeed() { return {}; }
  static BackendResult Fail(int code) { return {.FunctionResult = {.result = code}}; }
  template <class T>
  static BackendResult Row(const T& row) {
    BackendResult answer;
    answer.AddRow(row);
    return answer;
  }
  template <class Range>
  static BackendResult Rows(const Range& rows) {
    BackendResult answer;
    for (const auto& row : rows) answer.AddRow(row);
    return answer;
  }

  BackendService(BoundRule rule, std::string apiCommand)
      : func(std::move(rule)), apiCommand_(std::move(apiCommand)) {}

  Task Execute();
  void SetException(std::string message);

  bool isDone = false;
  // What is delivered when the wait ends, also by a time-out.
  std::optional<BackendResult> result;
  std::optional<std::string> error;
  int code = 0;

 private:
  TaskOf<std::optional<BackendResult>> RunThrowingIterator();
  TaskOf<bool> CheckDeviceSession();
  void SetResult(std::optional<BackendResult> report);
  Task ProbeSession();
  Task CheckingStatus();
  Task CheckServerMaintenance();

  BoundRule func;
  std::string apiCommand_;
};
