// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/component.h"

// The engine's side of the scene: it owns the root objects and runs the hooks of a frame. Game code
// goes through Scene and SceneObject.
class Stage {
 public:
  static Stage& Get();

  // Puts a detached tree into the scene. Its hooks run with SceneObject::RefreshActive.
  void Enter(std::shared_ptr<SceneObject> object, SceneObject* parent);
  void Add(std::shared_ptr<SceneObject> object, SceneObject* parent);
  // Destroys what is not kept, brings in the children of the new tree and wakes them.
  void ReplaceScene(SceneObject& tree);
  void Clear();

  void Enlist(Component& component);
  void RunStarts();
  void RunUpdates();
  void RunLateUpdates();
  void NotifyPause(bool paused);
  void NotifyFocus(bool focused);
  void NotifyQuit();

  void Doom(Ref<Entity> entity, double atGameTime);
  void DestroyDoomed();
  void DestroyNow(SceneObject& object);
  // Lets go of what was destroyed in this frame.
  void Sweep();

  std::vector<std::shared_ptr<SceneObject>> roots;

 private:
  struct Doomed {
    Ref<Entity> entity;
    double due;
  };

  template <class List, class Hook>
  void ForEachStarted(List& list, bool Component::* wanted, Hook hook);
  void DestroyNow(Component& component);
  void DestroyRoots(bool keptToo);

  // Every component that was created in the scene, in that order, and those among them that may
  // still want Update or LateUpdate, which a frame runs without testing the rest.
  std::vector<std::shared_ptr<Component>> created_;
  std::vector<Component*> updating_;
  std::vector<Component*> lateUpdating_;
  std::vector<Ref<Component>> unstarted_;
  std::vector<Doomed> doomed_;
  std::vector<std::shared_ptr<Entity>> destroyed_;
};
