// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/engine/scene_loader.h"

#include "platform/engine/element.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_time.h"
#include "platform/engine/report.h"
#include "platform/engine/resources.h"
#include "platform/engine/stage.h"
#include "platform/engine/template.h"
#include "platform/engine/tree_builder.h"

// Holds the one pending scene request and carries it out at a frame's end. PathOf turns an index
// into a path when the request is made; RunAtFrameEnd compares frame numbers to wait, to read the
// template ahead or to change over. ChangeTo replaces the stage's scene and then tells the
// listeners.
SceneLoader& SceneLoader::Get() {
  return PerRun<SceneLoader>();
}

const std::string& SceneLoader::PathOf(int sceneIndex) {
  // The map is filled on first use by reading every scene's document. For a duplicate index,
  // emplace keeps the path that sorts first; a scene without an index can be loaded by path only.
  if (paths_.empty()) {
    for (const std::string& path : ListResources("Scenes", ".xml")) {
      const auto scene = Resources().LoadXml(path);
      if (const auto* text = scene->Find("index")) paths_.emplace(std::stoi(*text), path);
    }
  }
  const auto path = paths_.find(sceneIndex);
  if (path == paths_.end()) throw LoadError(fmt::format("no scene has the index {}", sceneIndex));
  return path->second;
}

void SceneLoader::RunAtFrameEnd() {
  if (!request) return;
  const std::string path = request->path;
  if (Time::Frame() + 1 == request->notBeforeFrame) {
    Guarded(path, [&] { Resources().LoadTemplate(path); });
  } else if (Time::Frame() >= request->notBeforeFrame) {
    // Cleared before the change, so that a request made by a hook or listener survives for a later
    // frame end. This also destroys the request's path, hence the copy above.
    request.reset();
    Guarded(path, [&] { ChangeTo(path); });
  }
}

void SceneLoader::ChangeTo(const std::string& path) {
  const TemplatePtr scene = Resources().LoadTemplate(path);
  // Thrown before anything is touched, so the current scene, index and name stay.
  if (!scene) throw LoadError("there is no such scene");

  const auto document = Resources().LoadXml(path);
  // Index and name are set before the stage changes, so the new scene's hooks already read the new
  // values.
  index = std::stoi(document->Value("index", "-1"));
  name = document->Value("name", scene->name);
  Stage::Get().ReplaceScene(*TreeBuilder::Copy(scene->Root()));

  std::erase_if(listeners, [](const Listener& listener) { return !listener.owner; });
  // Walks a copy because a listener may add others. The owner is tested again because an earlier
  // listener may have destroyed it.
  for (const Listener& listener : std::vector(listeners)) {
    if (listener.owner) Guarded(*listener.owner, [&] { listener.call(index); });
  }
  Resources().UnloadUnused();
}
