// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/engine/task.h"

#include "platform/engine/game_time.h"
#include "platform/engine/scheduler.h"

// Passes a suspended coroutine and its wait to the scheduler, and builds the waits themselves.
// Handles hold only a weak pointer, so a task that is gone counts as not running and Stop does
// nothing.
void Wait::await_suspend(std::coroutine_handle<> waiter) {
  Scheduler::Get().Suspend(waiter, std::move(*this));
}

Wait NextFrame() {
  return {Wait::Kind::kFrame};
}

Wait EndOfFrame() {
  return {Wait::Kind::kEndOfFrame};
}

Wait WaitSeconds(float gameSeconds) {
  // The deadline is fixed when this is called, not when the result is awaited.
  return {Wait::Kind::kGameTime, Time::Now() + gameSeconds};
}

Wait WaitRealSeconds(float realSeconds) {
  return {Wait::Kind::kRealTime, Time::RealNow() + realSeconds};
}

Wait WaitUntil(std::function<bool()> condition) {
  return {Wait::Kind::kCondition, 0, std::move(condition)};
}

bool TaskHandle::IsRunning() const {
  const auto task = task_.lock();
  return task && !task->ended;
}

void TaskHandle::Stop() const {
  if (const auto task = task_.lock()) Scheduler::Stop(*task);
}
