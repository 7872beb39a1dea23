// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Lifetime.
//
// The scene owns its objects and an object owns its components. Everything else holds a Ref, which
// tests false from the moment its target is destroyed and throws when it is used after that. So a
// holder never has to be told about a destruction, and a mistake is a report instead of a crash.
// A raw pointer or reference to an object or a component is good until the end of the frame.

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

class Entity;

// What all references to one entity share. It outlives the entity.
struct Lifeline {
  Entity* entity = nullptr;
};

// The base of scene objects and components: something that a Ref can point at.
class Entity : public std::enable_shared_from_this<Entity> {
 public:
  Entity() : lifeline_(std::make_shared<Lifeline>(this)) {}
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;
  virtual ~Entity() { CutLifeline(); }

  // True in a callback that has outlived the entity.
  bool IsDestroyed() const { return lifeline_->entity == nullptr; }
  const std::shared_ptr<Lifeline>& GetLifeline() const { return lifeline_; }

 protected:
  void CutLifeline() { lifeline_->entity = nullptr; }

 private:
  std::shared_ptr<Lifeline> lifeline_;
};

[[noreturn]] void ThrowEmptyRef();

// A reference that reads as empty once its target is destroyed. T may be only declared.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target), lifeline_(target ? target->GetLifeline() : nullptr) {}
  Ref(T& target) : Ref(&target) {}
  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  explicit operator bool() const { return lifeline_ && lifeline_->entity; }
  T* Get() const { return *this ? target_ : nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!*this) ThrowEmptyRef();
    return *target_;
  }

  // Empty when the target is not a U.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* target_ = nullptr;
  std::shared_ptr<Lifeline> lifeline_;
};
