// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Components.
//
// All behaviour lives in components on scene objects. The engine calls their hooks in this order:
//
//   OnCreate    once, inside instantiation, or when the object first becomes active
//   OnEnable    right after that, and whenever the component comes into effect again
//   Start       once, after the call that created it has returned and before its first Update
//   Update      every frame, also at time scale 0; then timed calls, tasks and animation
//   LateUpdate  every frame, after all of those
//   OnDisable   whenever it goes out of effect, also before it is destroyed
//   OnDestroy   at the end of the frame of its destruction, if OnCreate has run
//
// An exception that leaves a hook, a handler, a timed call or a task is reported with the object's
// path, and the game goes on.

#include <string>
#include <string_view>

#include "platform/engine/scene_object.h"
#include "platform/engine/task.h"

class Binder;
class Visual;

// The class name as it is written in the source.
std::string TypeNameOf(const std::type_info& type);

class Component : public Entity {
 public:
  // Throws once the component is destroyed.
  SceneObject& Owner() const { return *owner_; }
  // Another component of the same object.
  template <class T>
  Ref<T> Get() const {
    return Owner().Get<T>();
  }
  std::string TypeName() const;
  // What draws or is touched says so, so that a walk over the scene asks without a cast.
  virtual Visual* AsVisual() { return nullptr; }

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const { return inEffect_; }
  // Removes this component alone, at the end of the frame.
  void DestroyComponent();

  // Runs the task up to its first wait. On an inactive or destroyed object nothing runs.
  TaskHandle StartTask(Task task);
  void StopAllTasks();

  // Timed calls run on game time, also while the object is inactive, and never in the frame that
  // asks for them. The name serves to cancel them.
  void CallAfter(float seconds, std::string_view name, std::function<void()> call);
  void CallEvery(float firstAfter, float interval, std::string_view name,
                 std::function<void()> call);
  bool HasTimedCall(std::string_view name) const;
  void CancelTimedCalls(std::string_view name);
  void CancelTimedCalls();

  // Wraps a method, or a lambda that captures `this`, for an answer that may come after the
  // component has gone. It keeps the memory alive and always runs: test IsDestroyed() or a Ref
  // before touching the scene.
  template <class Call>
  auto Callback(Call call) {
    return [keep = shared_from_this(), this, call](auto&&... arguments) {
      this->Apply(call, std::forward<decltype(arguments)>(arguments)...);
    };
  }

  // The same, but does nothing once the component is destroyed.
  template <class Call>
  auto WhileAlive(Call call) {
    return [lifeline = GetLifeline(), this, call](auto&&... arguments) {
      if (lifeline->entity) this->Apply(call, std::forward<decltype(arguments)>(arguments)...);
    };
  }

  // See binder.h. An override calls its base class's, unless that is Component.
  virtual void Bind(Binder& bind) {}

 private:
  friend class SceneObject;
  friend class Stage;
  friend class Scheduler;

  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() { updates_ = false; }
  virtual void LateUpdate() { lateUpdates_ = false; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnAppPause(bool paused) {}
  virtual void OnAppFocus(bool focused) {}
  virtual void OnAppQuit() {}

  template <class Member, class Class, class... Arguments>
  void Apply(Member Class::* method, Arguments&&... arguments) {
    (static_cast<Class*>(this)->*method)(std::forward<Arguments>(arguments)...);
  }
  template <class Call, class... Arguments>
  void Apply(const Call& call, Arguments&&... arguments) {
    call(std::forward<Arguments>(arguments)...);
  }

  // Runs the hooks that a change of the object's or the component's state calls for.
  void Refresh();
  void TakeOutOfEffect();
  void RunDestroyHooks();

  Ref<SceneObject> owner_;
  std::vector<TaskHandle> tasks_;
  bool enabled_ = true;
  bool created_ = false;
  bool inEffect_ = false;
  bool started_ = false;
  bool dying_ = false;
  bool updates_ = true;
  bool lateUpdates_ = true;
};
