// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/map/map_paths.h"

#include "framework/catalogue/stage_state_master.h"
#include "platform/engine/binder.h"
#include "platform/engine/template.h"
#include "platform/tween/tween_path.h"

void MapPathItem::Bind(Binder& bind) {
  BIND_FIELD(stageCount_);
}

// A world whose archive held no path has no stages, so that the later worlds keep their numbers.
std::vector<int> MapPaths::StagesPerWorld() {
  std::vector<int> counts;
  for (const TemplatePtr& path : StageStateMaster::GetMapPath()) {
    counts.push_back(path ? path->Get<MapPathItem>()->stageCount_ : 0);
  }
  return counts;
}

std::vector<Vec3> MapPaths::Nodes(int worldId) {
  return TweenPath::Find(fmt::format("world{}", worldId));
}

void MapPaths::Start() {
  for (const TemplatePtr& path : StageStateMaster::GetMapPath()) {
    if (path) Instantiate(path, Owner());
  }
}

REGISTER_COMPONENT(MapPathItem);
REGISTER_COMPONENT(MapPaths);
