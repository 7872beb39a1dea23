// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/engine_test.h"

#include "platform/engine/element.h"
#include "platform/engine/resources.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/storage/held_writes.h"
#include "platform/storage/losses.h"
#include "platform/storage/write_failures.h"
#include "platform/time/device_clock.h"

EngineTest::EngineTest() {
  // Losses, held writes and write failures are kept for the whole process, so they are cleared
  // before the engine starts.
  TakeLosses();  // those of an earlier test's folder
  held_writes::DropAll();
  TakeWriteFailure();
  NoteWriteSuccess();
  // The clock is set before the engine exists, so nothing in its start sees the real time. 03:00
  // UTC is 12:00 in the zone nine hours ahead.
  DeviceClock::SetVirtual(DateTime::Parse("2026-04-15T03:00:00Z"));
  DeviceClock::SetZone(std::chrono::hours(9));
  engine_.emplace(EngineOptions{.headless = true});
}

EngineTest::~EngineTest() {
  // The engine goes first, while the clock is still virtual, so reports made as it shuts down are
  // also checked below.
  engine_.reset();
  DeviceClock::UseSystem();
  EXPECT_THAT(TakeReports(), testing::IsEmpty());
}

void EngineTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) {
    DeviceClock::Advance(kFrameSeconds);
    engine_->Step(kFrameSeconds);
  }
}

void EngineTest::RunSeconds(double realSeconds) {
  // Rounds to whole frames: 0.5 seconds are 30 frames, and 0.008 seconds are none.
  RunFrames(static_cast<int>(std::lround(realSeconds / kFrameSeconds)));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, double realSeconds) {
  // The condition is asked before the first frame and after each one, so one that already holds
  // costs no frame.
  for (double waited = 0; !condition(); waited += kFrameSeconds) {
    if (waited >= realSeconds) return false;
    RunFrames();
  }
  return true;
}

TemplatePtr EngineTest::ParseTemplate(std::string_view xml) {
  return std::make_shared<Template>(Element::Parse(xml, "test.xml"), Resources());
}

Ref<SceneObject> EngineTest::Spawn(std::string_view xml, Ref<SceneObject> parent) {
  return Instantiate(ParseTemplate(xml), parent);
}

void EngineTest::Post(InputEvent::Kind kind, Vec2 screenPoint) {
  Input::Post({kind, screenPoint});
  // Each event gets a frame of its own, so a tap is pressed in one frame and released in the next.
  RunFrames();
}

void EngineTest::TapAt(Vec2 screenPoint) {
  Post(InputEvent::Kind::kPress, screenPoint);
  Post(InputEvent::Kind::kRelease, screenPoint);
}
