// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/component.h"

// A started task: its coroutine, and where and for what it is suspended.
struct RunningTask {
  Task task;
  Ref<Component> owner;
  std::coroutine_handle<> suspended;
  Wait wait;
  std::int64_t waitingSince = 0;
  bool stepping = false;
  bool ended = false;
};

// Runs the tasks and the timed calls of every component, in the order they were started.
class Scheduler {
 public:
  static Scheduler& Get();

  TaskHandle Start(Component& owner, Task task);
  static void Stop(RunningTask& task);
  void Suspend(std::coroutine_handle<> waiter, Wait wait);
  void ResumeTasks();
  void ResumeTasksAtFrameEnd();

  struct TimedCall {
    Ref<Component> owner;
    std::string name;
    std::function<void()> call;
    double due = 0;
    std::optional<float> interval;
    std::int64_t askedInFrame = 0;
    bool ended = false;
  };

  void Add(std::shared_ptr<TimedCall> call) { calls_.push_back(std::move(call)); }
  void RunTimedCalls();
  // All of the owner's calls when there is no name.
  std::vector<TimedCall*> CallsOf(const Component& owner, std::optional<std::string_view> name);

 private:
  void Step(RunningTask& task);
  static bool IsDue(RunningTask& task);

  std::vector<std::shared_ptr<RunningTask>> tasks_;
  std::vector<std::shared_ptr<TimedCall>> calls_;
  RunningTask* current_ = nullptr;
};
