// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/engine/input.h"
#include "platform/engine/report.h"
#include "platform/engine/scene.h"
#include "platform/engine/template.h"
#include "platform/storage/folder_lock.h"
#include "support/folders.h"
#include "support/scoped_state.h"

// A test with a headless engine, a fresh data folder that it holds as the game does, and a virtual
// clock that starts at noon on 2026-04-15 in the zone +09:00. An engine report that the test does
// not take fails it.
class EngineTest : public ::testing::Test {
 protected:
  static constexpr double kFrameSeconds = 1.0 / 60;

  EngineTest();
  ~EngineTest() override;

  void RunFrames(int count = 1);
  void RunSeconds(double realSeconds);
  // Says whether the condition came true in time.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double realSeconds = 10);

  // Reads a template from text, as the file "test.xml".
  static TemplatePtr ParseTemplate(std::string_view xml);
  // Puts a copy of that template into the scene.
  static Ref<SceneObject> Spawn(std::string_view xml, Ref<SceneObject> parent = {});

  // Real input at a screen point.
  void Post(InputEvent::Kind kind, Vec2 screenPoint);
  void TapAt(Vec2 screenPoint);

  TemporaryFolder dataFolder_;
  ScopedDataFolder chosenFolder_{dataFolder_.Path()};
  FolderLock folderLock_{dataFolder_.Path()};  // as the game holds its own
  std::optional<Engine> engine_;
};
