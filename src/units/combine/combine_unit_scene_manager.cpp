// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/combine/combine_unit_scene_manager.h"

#include "framework/core/screen_hooks.h"
#include "network/models/news_models.h"
#include "network/shared/define_enums.h"
#include "platform/backend/backend.h"
#include "platform/engine/binder.h"
#include "platform/engine/clog.h"
#include "platform/json/json.h"
#include "units/combine/combine_animation_controller.h"
#include "units/combine/combine_unit_container.h"
#include "units/combine/combine_unit_main_panel.h"
#include "units/power_up/combine_result_panel.h"
#include "units/power_up/power_up_unit_main_panel.h"

// Starts the scene with the result panel hidden and reads the event table in a task of its own.
// The rate found there stays in combineEventRate for the preview. A hook, installed apart from the
// scene object, lets other code put the combine animation away.
void CombineUnitSceneManager::Start() {
  combineResultPanel->Owner().SetActive(false);
  StartTask(RequestEventAll());
}

Task CombineUnitSceneManager::RequestEventAll() {
  const auto data = co_await backend::ReadTitleData({EventAll::kKey});
  // A failed read, like a missing or unreadable table below, is logged and leaves combineEventRate
  // at its initial 0.
  if (!data) co_return CLog::Error(data.Failure().message);
  const auto stored = data->find(EventAll::kKey);
  const auto events =
      stored == data->end() ? std::nullopt : json::TryRead<EventAll>(stored->second);
  if (!events) co_return CLog::Error("the event table cannot be read");

  for (const rows::Event& event : events->field) {
    // With several matching rows the last one wins: 20 followed by 50 leaves 50.
    if (event.id == static_cast<int>(Define::EventType::COMPOSITION_UNIT_EXP)) {
      combineEventRate = event.value;
    }
  }
}

void CombineUnitSceneManager::Bind(Binder& bind) {
  BIND_FIELD(mainPanel);
  BIND_FIELD(combineUnitContainer);
  BIND_FIELD(combineResultPanel);
  BIND_FIELD(combineAnimationController);
  BIND_FIELD(powerupPanel);
}

REGISTER_COMPONENT(CombineUnitSceneManager);

INSTALL_HOOKS(CombineUnitScene) {
  ScreenHooks::Get().putAwayCombineAnimation.Install([] {
    // The hook can be called while this scene is not open, so it asks for an existing manager and
    // may get none.
    const Ref<CombineUnitSceneManager> scene = CombineUnitSceneManager::Existing();
    if (scene && scene->combineAnimationController) {
      scene->combineAnimationController->Owner().SetActive(false);
    }
  });
}
