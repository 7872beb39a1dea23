// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/engine/component.h"

#include <boost/core/demangle.hpp>

#include "platform/engine/game_time.h"
#include "platform/engine/report.h"
#include "platform/engine/scheduler.h"
#include "platform/engine/stage.h"

std::string TypeNameOf(const std::type_info& type) {
  return boost::core::demangle(type.name());
}

std::string Component::TypeName() const {
  return TypeNameOf(typeid(*this));
}

void Component::SetEnabled(bool enabled) {
  if (std::exchange(enabled_, enabled) != enabled) Refresh();
}

void Component::DestroyComponent() {
  Stage::Get().Doom(this, Time::Now());
}

void Component::Refresh() {
  const auto objectIsActive = [this] { return !dying_ && owner_ && owner_->IsActive(); };
  if (objectIsActive() && !created_) {
    Stage::Get().Enlist(*this);
    created_ = true;
    Guarded(*this, [this] { OnCreate(); });
  }

  if (!objectIsActive() || !enabled_) {
    TakeOutOfEffect();
    if (!objectIsActive()) StopAllTasks();
  } else if (!std::exchange(inEffect_, true)) {
    Stage::Get().Enlist(*this);
    Guarded(*this, [this] { OnEnable(); });
  }
}

void Component::TakeOutOfEffect() {
  if (std::exchange(inEffect_, false)) Guarded(*this, [this] { OnDisable(); });
}

void Component::RunDestroyHooks() {
  if (std::exchange(dying_, true)) return;
  TakeOutOfEffect();
  if (created_) Guarded(*this, [this] { OnDestroy(); });
  StopAllTasks();
}

TaskHandle Component::StartTask(Task task) {
  if (dying_ || !owner_ || !owner_->IsActive()) return {};
  return Scheduler::Get().Start(*this, std::move(task));
}

void Component::StopAllTasks() {
  for (const TaskHandle& task : std::exchange(tasks_, {})) task.Stop();
}

void Component::CallAfter(float seconds, std::string_view name, std::function<void()> call) {
  Scheduler::Get().Add(
      std::make_shared<Scheduler::TimedCall>(this, std::string(name), std::move(call),
                                             Time::Now() + seconds, std::nullopt, Time::Frame()));
}

void Component::CallEvery(float firstAfter, float interval, std::string_view name,
                          std::function<void()> call) {
  Scheduler::Get().Add(std::make_shared<Scheduler::TimedCall>(
      this, std::string(name), std::move(call), Time::Now() + firstAfter, interval, Time::Frame()));
}

bool Component::HasTimedCall(std::string_view name) const {
  return !Scheduler::Get().CallsOf(*this, name).empty();
}

void Component::CancelTimedCalls(std::string_view name) {
  for (auto* timed : Scheduler::Get().CallsOf(*this, name)) timed->ended = true;
}

void Component::CancelTimedCalls() {
  for (auto* timed : Scheduler::Get().CallsOf(*this, std::nullopt)) timed->ended = true;
}
