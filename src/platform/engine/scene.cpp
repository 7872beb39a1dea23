// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/engine/scene.h"

#include "platform/engine/game_time.h"
#include "platform/engine/scene_loader.h"
#include "platform/engine/stage.h"

namespace {

// Scene's static calls keep no state of their own: a load only writes a request into the
// SceneLoader, which acts on it at a frame's end, and a second request overwrites one still
// waiting. The queries walk the Stage's roots through Search, so they share its order and its
// skipping of inactive objects. The 2 is counted from the asking frame: a request made in frame 10
// reads the template at the end of frame 11 and changes scenes at the end of frame 12.
constexpr int kBackgroundLoadFrames = 2;

// Visits the active objects in tree order until the visitor returns one.
template <class Visit>
Ref<SceneObject> Search(const std::vector<std::shared_ptr<SceneObject>>& objects, Visit visit) {
  for (const auto& object : objects) {
    // Skipping the object skips its subtree too, since nothing below an inactive object is active.
    if (!object->IsActive()) continue;
    if (const Ref<SceneObject> match = visit(*object)) return match;
    if (const auto match = Search(object->ChildList(), visit)) return match;
  }
  return {};
}

}  // namespace

void Scene::Load(int index) {
  // PathOf throws before the assignment, so a bad index leaves an earlier request in place. The
  // frame number stays 0, which lets the next frame end carry it out.
  SceneLoader::Get().request = {SceneLoader::Get().PathOf(index)};
}

void Scene::Load(std::string_view name) {
  // "Intro" becomes "Scenes/Intro", while a name with a slash is used as it stands. Whether the
  // scene exists only shows in ChangeTo.
  const bool isPath = name.find('/') != name.npos;
  SceneLoader::Get().request = {isPath ? std::string(name) : fmt::format("Scenes/{}", name)};
}

void Scene::LoadInBackground(int index) {
  SceneLoader::Get().request = {SceneLoader::Get().PathOf(index),
                                Time::Frame() + kBackgroundLoadFrames};
}

bool Scene::IsLoading() {
  return SceneLoader::Get().request.has_value();
}

int Scene::Index() {
  return SceneLoader::Get().index;
}

const std::string& Scene::Name() {
  return SceneLoader::Get().name;
}

void Scene::AddLoadListener(Component& owner, std::function<void(int index)> listener) {
  SceneLoader::Get().listeners.push_back({owner, std::move(listener)});
}

Ref<SceneObject> Scene::Find(std::string_view name) {
  const size_t slash = name.find('/');
  return Search(Roots(), [&](SceneObject& object) -> Ref<SceneObject> {
    // For "Panel/Button" this compares "Panel"; without a slash, substr gives the whole name. An
    // empty result lets the search go on to another "Panel".
    if (object.Name() != name.substr(0, slash)) return {};
    if (slash == name.npos) return object;
    const auto inner = object.FindChild(name.substr(slash + 1));
    // FindChild sees inactive objects too, so its result has to be checked here.
    return inner && inner->IsActive() ? inner : nullptr;
  });
}

Ref<SceneObject> Scene::FindByTag(std::string_view tag) {
  // Without this, an empty tag would match the first object that has no tag.
  if (tag.empty()) return {};
  return Search(Roots(), [&](SceneObject& each) { return each.Tag() == tag ? &each : nullptr; });
}

std::vector<Ref<SceneObject>> Scene::FindAllByTag(std::string_view tag) {
  std::vector<Ref<SceneObject>> matches;
  for (SceneObject* object : ActiveObjects()) {
    if (!tag.empty() && object->Tag() == tag) matches.emplace_back(object);
  }
  return matches;
}

const std::vector<std::shared_ptr<SceneObject>>& Scene::Roots() {
  return Stage::Get().roots;
}

std::vector<SceneObject*> Scene::ActiveObjects() {
  std::vector<SceneObject*> objects;
  // The visitor never gives a match, so the walk covers every active object. The pointers own
  // nothing and hold only while the objects live.
  Search(Roots(), [&](SceneObject& object) {
    objects.push_back(&object);
    return nullptr;
  });
  return objects;
}

std::vector<Component*> Scene::ActiveComponents() {
  std::vector<Component*> components;
  for (SceneObject* object : ActiveObjects()) {
    for (const auto& component : object->ComponentList()) components.push_back(component.get());
  }
  return components;
}
