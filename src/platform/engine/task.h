// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Step-wise tasks.
//
// A task is a coroutine that a component owns. Calling one runs nothing. Once it is started with
// Component::StartTask, or awaited by another task, it runs at once up to its first wait. It ends
// with its owner, and also when the owner's object becomes inactive.
//
// A task's parameters are taken by value, and a task is never a capturing lambda: both would leave
// it holding references to things that are gone after its first wait.

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace task_detail {

struct PromiseBase {
  struct ResumeParent {
    bool await_ready() const noexcept { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> self) const noexcept {
      return self.promise().parent;
    }
    void await_resume() const noexcept {}
  };

  std::suspend_always initial_suspend() const noexcept { return {}; }
  ResumeParent final_suspend() const noexcept { return {}; }
  void unhandled_exception() { error = std::current_exception(); }

  std::coroutine_handle<> parent = std::noop_coroutine();
  std::exception_ptr error;
};

template <class T>
struct Outcome : PromiseBase {
  void return_value(T result) { value = std::move(result); }
  T Take() { return std::move(value.value()); }
  std::optional<T> value;
};

template <>
struct Outcome<void> : PromiseBase {
  void return_void() {}
  void Take() {}
};

}  // namespace task_detail

// A task that gives a T to the task that awaits it. An exception passes to that task too.
template <class T>
class [[nodiscard]] TaskOf {
 public:
  struct promise_type : task_detail::Outcome<T> {
    TaskOf get_return_object() { return TaskOf(Handle::from_promise(*this)); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  TaskOf() = default;
  TaskOf(TaskOf&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  TaskOf& operator=(TaskOf other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~TaskOf() {
    if (handle_) handle_.destroy();
  }

  Handle Coroutine() const { return handle_; }

  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) {
    handle_.promise().parent = parent;
    return handle_;
  }
  T await_resume() {
    if (handle_.promise().error) std::rethrow_exception(handle_.promise().error);
    return handle_.promise().Take();
  }

 private:
  explicit TaskOf(Handle handle) : handle_(handle) {}

  Handle handle_;
};

using Task = TaskOf<void>;

// What a task waits for. Made by the functions below.
struct [[nodiscard]] Wait {
  enum class Kind { kFrame, kEndOfFrame, kGameTime, kRealTime, kCondition };

  bool await_ready() const { return kind == Kind::kCondition && condition(); }
  void await_suspend(std::coroutine_handle<> waiter);
  void await_resume() const {}

  Kind kind = Kind::kFrame;
  double until = 0;
  std::function<bool()> condition;
};

Wait NextFrame();
// After this frame's late pass, before destroyed objects go.
Wait EndOfFrame();
// Both take at least one frame, and no more than that for 0 seconds, even at time scale 0.
Wait WaitSeconds(float gameSeconds);
Wait WaitRealSeconds(float realSeconds);
// Tested at once and then once a frame.
Wait WaitUntil(std::function<bool()> condition);

struct RunningTask;

// Names a started task without keeping it alive.
class TaskHandle {
 public:
  TaskHandle() = default;
  explicit TaskHandle(std::weak_ptr<RunningTask> task) : task_(std::move(task)) {}

  bool IsRunning() const;
  // A task that stops itself runs on to its next wait.
  void Stop() const;

 private:
  std::weak_ptr<RunningTask> task_;
};
