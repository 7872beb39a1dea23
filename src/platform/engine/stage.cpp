// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/engine/stage.h"

#include "platform/engine/engine.h"
#include "platform/engine/game_time.h"
#include "platform/engine/report.h"

// Holds the scene's roots and the lists of components whose hooks a frame runs. Components join
// through Enlist, get Start from RunStarts, and only then Update, LateUpdate and the app hooks.
// Hooks may add components, so those rounds walk their lists by index. Destruction has two steps:
// DestroyNow runs the hooks and unlinks the object, while destroyed_ keeps it in memory until
// Sweep. Sweep shortens the lists, so it must not run inside a round.
Stage& Stage::Get() {
  return PerRun<Stage>();
}

void Stage::Enter(std::shared_ptr<SceneObject> object, SceneObject* parent) {
  object->parent_ = parent;
  object->onStage_ = true;
  object->MarkMoved();
  object->Siblings().push_back(object);
}

void Stage::Add(std::shared_ptr<SceneObject> object, SceneObject* parent) {
  Enter(object, parent);
  object->RefreshActive();
}

void Stage::ReplaceScene(SceneObject& tree) {
  DestroyRoots(false);

  // Every object is findable before the first hook runs.
  std::vector<std::shared_ptr<Component>> components;
  // The exchange empties the tree's own list first, so the loop walks a vector that nothing else
  // can change.
  for (const auto& object : std::exchange(tree.children_, {})) {
    Enter(object, nullptr);
    object->UpdateActiveFlags(components);
  }
  // The shared pointers keep each component in memory even if the hook of an earlier one destroys
  // it.
  for (const auto& component : components) component->Refresh();
}

void Stage::DestroyRoots(bool keptToo) {
  // A destroyed hook may make a new object, which belongs to the old scene too.
  const auto goes = [&](const auto& root) { return keptToo || !root->kept_; };
  // Each pass searches from the beginning, because DestroyNow and the hooks it runs can change
  // roots and invalidate the iterator.
  for (auto root = std::ranges::find_if(roots, goes); root != roots.end();
       root = std::ranges::find_if(roots, goes)) {
    DestroyNow(**root);
  }
}

void Stage::Clear() {
  DestroyRoots(true);
  Sweep();
}

void Stage::Enlist(Component& component) {
  if (!component.created_) {
    created_.push_back(std::static_pointer_cast<Component>(component.shared_from_this()));
    updating_.push_back(&component);
    lateUpdating_.push_back(&component);
  }
  // A component can be listed here more than once before it starts; RunStarts copes with that.
  if (!component.started_) unstarted_.emplace_back(component);
}

void Stage::RunStarts() {
  for (size_t i = 0; i < unstarted_.size(); ++i) {
    Component* component = unstarted_[i].Get();
    // The order of the tests matters: started_ is set only for a component in effect. One that is
    // not keeps it false, leaves the list below and needs another Enlist to start. Setting it
    // before the call also makes a second entry for the same component do nothing.
    if (!component || !component->inEffect_ || std::exchange(component->started_, true)) continue;
    Guarded(*component, [&] { component->Start(); });
  }
  unstarted_.clear();
}

// A component whose class does not override a hook clears its flag for good when it is first
// called, so it leaves that hook's list after the round.
template <class List, class Hook>
void Stage::ForEachStarted(List& list, bool Component::* wanted, Hook hook) {
  bool cleared = false;
  for (size_t i = 0; i < list.size(); ++i) {
    Component& component = *list[i];
    if (component.*wanted && component.inEffect_ && component.started_) {
      Guarded(component, [&] { hook(component); });
      cleared = cleared || !(component.*wanted);
    }
  }
  // Erasing waits until the loop is over, since it would shift the indices.
  if (cleared) std::erase_if(list, [&](const auto& component) { return !(*component.*wanted); });
}

void Stage::RunUpdates() {
  ForEachStarted(updating_, &Component::updates_, [](Component& component) { component.Update(); });
}

void Stage::RunLateUpdates() {
  ForEachStarted(lateUpdating_, &Component::lateUpdates_,
                 [](Component& component) { component.LateUpdate(); });
}

void Stage::NotifyPause(bool paused) {
  // Here created_ is both the list and the flag, so the hook reaches components that are created,
  // started and in effect.
  ForEachStarted(created_, &Component::created_,
                 [&](Component& component) { component.OnAppPause(paused); });
}

void Stage::NotifyFocus(bool focused) {
  ForEachStarted(created_, &Component::created_,
                 [&](Component& component) { component.OnAppFocus(focused); });
}

void Stage::NotifyQuit() {
  ForEachStarted(created_, &Component::created_,
                 [](Component& component) { component.OnAppQuit(); });
}

void Stage::Doom(Ref<Entity> entity, double atGameTime) {
  doomed_.push_back({std::move(entity), atGameTime});
}

void Stage::DestroyDoomed() {
  for (size_t i = 0; i < doomed_.size(); ++i) {
    if (doomed_[i].due > Time::Now()) continue;
    // A copy, because a destroy hook may call Doom, and a growing doomed_ would move the entry.
    const Ref<Entity> entity = doomed_[i].entity;
    if (const auto object = entity.As<SceneObject>()) DestroyNow(*object);
    if (const auto component = entity.As<Component>()) DestroyNow(*component);
  }
  // Entries go by their empty reference, not by their time, so one whose entity was destroyed in
  // another way leaves too.
  std::erase_if(doomed_, [](const Doomed& doomed) { return !doomed.entity; });
}

void Stage::DestroyNow(SceneObject& object) {
  // Set before the hooks run, so that a hook destroying the same object again returns here.
  if (std::exchange(object.dying_, true)) return;
  destroyed_.push_back(object.Shared());

  // The whole tree is still there while its hooks run.
  object.RefreshActive();
  for (Component* component : object.ComponentsInTree(true)) component->RunDestroyHooks();
  if (object.IsDestroyed()) return;

  std::erase(object.Siblings(), object.Shared());
  object.parent_ = nullptr;
  object.Release();
}

void Stage::DestroyNow(Component& component) {
  destroyed_.push_back(component.shared_from_this());
  component.RunDestroyHooks();
  if (!component.IsDestroyed()) component.Owner().Detach(component);
}

void Stage::Sweep() {
  if (destroyed_.empty()) return;
  const auto destroyed = [](const auto& component) { return component->IsDestroyed(); };
  // The two lists of plain pointers are cleared first: created_ and destroyed_ may hold the last
  // owners, and the test reads the component.
  std::erase_if(updating_, destroyed);
  std::erase_if(lateUpdating_, destroyed);
  std::erase_if(created_, destroyed);
  destroyed_.clear();
}
