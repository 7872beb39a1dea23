// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include "platform/engine/component.h"

// The current scene. Scenes are the templates under "Scenes/", each with an index and a name.
//
// A load waits for the end of the frame, so it never destroys its caller. Then the old objects go,
// every created and enabled hook of the new scene runs, then the listeners, then every start hook,
// all in the order of the scene's file.
class Scene {
 public:
  static void Load(int index);
  // Takes a name under "Scenes/", or any resource path.
  static void Load(std::string_view name);
  // Reads the file in the next frame and changes over in the one after. Await it with IsLoading.
  static void LoadInBackground(int index);
  static bool IsLoading();

  // -1 and empty before the first load.
  static int Index();
  static const std::string& Name();
  static void AddLoadListener(Component& owner, std::function<void(int index)> listener);

  // These see active objects only. A name may go on as a path: "Panel/Button".
  static Ref<SceneObject> Find(std::string_view name);
  static Ref<SceneObject> FindByTag(std::string_view tag);
  static std::vector<Ref<SceneObject>> FindAllByTag(std::string_view tag);
  template <class T>
  static Ref<T> FindFirst() {
    for (Component* component : ActiveComponents()) {
      if (auto* match = dynamic_cast<T*>(component)) return match;
    }
    return {};
  }
  template <class T>
  static std::vector<Ref<T>> FindAll() {
    std::vector<Ref<T>> matches;
    for (Component* component : ActiveComponents()) {
      if (auto* match = dynamic_cast<T*>(component)) matches.emplace_back(match);
    }
    return matches;
  }

  static const std::vector<std::shared_ptr<SceneObject>>& Roots();
  static std::vector<SceneObject*> ActiveObjects();

 private:
  static std::vector<Component*> ActiveComponents();
};
