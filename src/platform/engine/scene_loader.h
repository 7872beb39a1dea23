// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/asset.h"
#include "platform/engine/component.h"

// Carries out the scene changes that Scene is asked for.
struct SceneLoader {
  struct Request {
    std::string path;
    std::int64_t notBeforeFrame = 0;
  };
  struct Listener {
    Ref<Component> owner;
    std::function<void(int)> call;
  };

  static SceneLoader& Get();
  // Throws for an index that no scene has.
  const std::string& PathOf(int sceneIndex);
  void RunAtFrameEnd();

  int index = -1;
  std::string name;
  std::optional<Request> request;
  std::vector<Listener> listeners;

 private:
  void ChangeTo(const std::string& path);

  std::map<int, std::string> paths_;
};
