// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/engine.h"
#include "platform/engine/scene.h"

// What every manager is, whatever its type, so that a check can find two on one object.
class SingletonBase : public Component {};

// The base of the managers: one component of type T, reached through T::Instance().
//
// A manager has an object to itself, because a duplicate destroys its whole object. A subclass sets
// itself up in OnAwake, which only the first of its type reaches: OnCreate is final here, so that
// no manager can skip the duplicate check.
template <class T>
class Singleton : public SingletonBase {
 public:
  // Finds the manager in the scene, or makes it.
  static T& Instance() {
    Ref<T>& instance = Registered();
    if (!instance) instance = Scene::FindFirst<T>();
    if (!instance) {
      const Ref<SceneObject> object = SceneObject::Create(TypeNameOf(typeid(T)));
      instance = object->Add<T>();
    }
    return *instance;
  }

  // The registered manager, if there is one. For code that must not make it, such as OnDestroy.
  static Ref<T> Existing() { return Registered(); }

 protected:
  virtual void OnAwake() {}

 private:
  struct Registration {
    Ref<T> inst_;
  };

  static Ref<T>& Registered() { return PerRun<Registration>().inst_; }

  void OnCreate() final {
    if (ClaimInstance()) OnAwake();
  }

  // Registers this manager, or destroys its object when another was first.
  bool ClaimInstance() {
    Ref<T>& instance = Registered();
    T* self = static_cast<T*>(this);
    // Instance() may have found this very component before it woke.
    if (instance && instance != self) {
      Owner().SetActive(false);
      Owner().Destroy();
      return false;
    }
    instance = self;
    return true;
  }
};
