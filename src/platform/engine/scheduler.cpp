// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/engine/scheduler.h"

#include "platform/engine/engine.h"
#include "platform/engine/game_time.h"
#include "platform/engine/report.h"

namespace {

// Sixty steps of 1/60 s must count as a second, though their rounded sum may fall just short.
constexpr double kTimeTolerance = 1e-6;

}  // namespace

Scheduler& Scheduler::Get() {
  return PerRun<Scheduler>();
}

TaskHandle Scheduler::Start(Component& owner, Task task) {
  const auto running = std::make_shared<RunningTask>(std::move(task), owner);
  running->suspended = running->task.Coroutine();
  tasks_.push_back(running);
  const TaskHandle handle(running);
  // Drops the handles of ended tasks, so that the owner's list does not grow with each start.
  std::erase_if(owner.tasks_, [](const TaskHandle& other) { return !other.IsRunning(); });
  owner.tasks_.push_back(handle);
  // Runs the body at once up to its first wait. The task is already in both lists by then, so code
  // in that first step can find and stop it.
  Step(*running);
  return handle;
}

void Scheduler::Stop(RunningTask& task) {
  task.ended = true;
  // A coroutine must not be destroyed while it runs. A task stopped during its own step is only
  // marked, and Step calls Stop again once the coroutine has returned.
  if (task.stepping) return;
  task.wait = {};
  task.task = {};
}

void Scheduler::Suspend(std::coroutine_handle<> waiter, Wait wait) {
  if (!current_) throw std::logic_error("a task waited without having been started");
  // The waiter may be a task awaited inside the started one, so the innermost coroutine is
  // resumed, while Step asks the outermost whether all is done.
  current_->suspended = waiter;
  current_->wait = std::move(wait);
  current_->waitingSince = Time::Frame();
}

void Scheduler::Step(RunningTask& task) {
  // Keeps the owner alive to the end of the step, even if the task destroys it.
  const auto owner = std::static_pointer_cast<Component>(task.owner->shared_from_this());
  // Steps nest when a task starts another, so the outer task is put back afterwards.
  RunningTask* const outer = std::exchange(current_, &task);
  task.stepping = true;
  task.suspended.resume();
  task.stepping = false;
  current_ = outer;

  const bool finished = task.task.Coroutine().done();
  if (finished) Guarded(*owner, [&] { task.task.await_resume(); });
  if (finished || task.ended) Stop(task);
}

bool Scheduler::IsDue(RunningTask& task) {
  // A task that began its wait in frame 7 is not looked at again before frame 8.
  if (task.ended || task.waitingSince == Time::Frame()) return false;
  switch (task.wait.kind) {
    case Wait::Kind::kFrame:
      return true;
    case Wait::Kind::kEndOfFrame:
      // These belong to ResumeTasksAtFrameEnd, which has no such frame check and so can resume
      // them in the frame they began to wait.
      return false;
    case Wait::Kind::kGameTime:
      return Time::Now() + kTimeTolerance >= task.wait.until;
    case Wait::Kind::kRealTime:
      return Time::RealNow() + kTimeTolerance >= task.wait.until;
    case Wait::Kind::kCondition:
      break;
  }
  // A condition that throws ends its task, which would otherwise be asked and reported again every
  // frame.
  try {
    return task.wait.condition() && !task.ended;
  } catch (const std::exception& error) {
    Report(*task.owner, error.what());
    Stop(task);
    return false;
  }
}

void Scheduler::ResumeTasks() {
  // Tasks started during the pass lie beyond count and wait for the next one. Indices are used
  // because the vector may grow meanwhile.
  for (size_t i = 0, count = tasks_.size(); i < count; ++i) {
    if (IsDue(*tasks_[i])) Step(*tasks_[i]);
  }
}

void Scheduler::ResumeTasksAtFrameEnd() {
  for (size_t i = 0, count = tasks_.size(); i < count; ++i) {
    if (!tasks_[i]->ended && tasks_[i]->wait.kind == Wait::Kind::kEndOfFrame) Step(*tasks_[i]);
  }
  // Ended tasks are removed only here, after the loop, so the indices of a running pass stay
  // right.
  std::erase_if(tasks_, [](const auto& task) { return task->ended; });
}

void Scheduler::RunTimedCalls() {
  for (size_t i = 0, count = calls_.size(); i < count; ++i) {
    TimedCall& timed = *calls_[i];
    // A call asked for in this frame waits for a later one, even with no delay.
    if (timed.ended || !timed.owner || timed.askedInFrame == Time::Frame()) continue;
    if (Time::Now() + kTimeTolerance < timed.due) continue;

    // Both are updated before the call, so it sees its own next state. The next time counts from
    // the due time, not from now: with an interval of 0.5, a call due at 2.0 but run at 2.1 is
    // next due at 2.5. A late call runs once per pass until it has caught up.
    timed.ended = !timed.interval;
    timed.due += timed.interval.value_or(0);
    Guarded(*timed.owner, timed.call);
  }
  std::erase_if(calls_, [](const auto& timed) { return timed->ended || !timed->owner; });
}

std::vector<Scheduler::TimedCall*> Scheduler::CallsOf(const Component& owner,
                                                      std::optional<std::string_view> name) {
  std::vector<TimedCall*> matches;
  for (const auto& timed : calls_) {
    if (timed->ended || timed->owner != &owner) continue;
    // Without a name, all of the owner's pending calls match. The pointers hold until
    // RunTimedCalls removes the calls.
    if (!name || timed->name == *name) matches.push_back(timed.get());
  }
  return matches;
}
