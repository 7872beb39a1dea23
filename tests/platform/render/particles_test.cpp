// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/engine/game_time.h"
#include "platform/render/particles/particle_system.h"
#include "platform/render/particles/trail_renderer.h"
#include "support/engine_test.h"

namespace {

// Measures what one renderer draws, in the world.
class MeasuringCanvas : public Canvas {
 public:
  // The members below are initialised before this body runs, so Draw can already add to them and
  // the result is ready once the canvas is made.
  explicit MeasuringCanvas(const SceneObject& object) { object.Get<Renderer>()->Draw(*this); }

  // Grows the bounds by a rectangle of no size at each placed vertex, which leaves the tightest
  // upright box round the drawing. The colour kept is that of the last vertex.
  void Quads(const Picture&, std::span<const Vertex> vertices, Blend) override {
    for (const Vertex& vertex : vertices) {
      const Rect point = Rect::Around(localToScreen * vertex.position, Vec2(0));
      bounds = bounds ? bounds->Union(point) : point;
      color = vertex.color;
    }
  }

  // Stays empty if nothing is drawn, which the trail test relies on.
  std::optional<Rect> bounds;
  Color color;
};

using ParticlesTest = EngineTest;

TEST_F(ParticlesTest, AnEffectLivesUntilItsLastChildParticleHasDied) {
  const auto effect = Spawn(R"(
    <object>
      <ParticleSystem duration="0.1" burst="5" lifetime="0.2"/>
      <object><ParticleSystem delay="0.5" duration="0.1" burst="1" lifetime="0.5"/></object>
    </object>)");
  const auto system = effect->Get<ParticleSystem>();
  // The parent's particles are gone by about 0.3 s, but the child's is born at 0.5 s and dies at 1
  // s: alive at 0.9, over at 1.1. The second round shows that switching the object off and on
  // starts it afresh.
  for (int use = 0; use < 2; ++use) {
    RunFrames();
    EXPECT_EQ(system->ParticleCount(), 5);
    RunSeconds(0.9);
    EXPECT_TRUE(system->IsAlive());
    RunSeconds(0.2);
    EXPECT_FALSE(system->IsAlive());
    effect->SetActive(false);
    effect->SetActive(true);
  }
}

TEST_F(ParticlesTest, ALoopEmitsAtItsRateUntilItIsStopped) {
  const auto system = Spawn(R"(
    <object><ParticleSystem loop="true" prewarm="true" rate="20" lifetime="2"/></object>)")
                          ->Get<ParticleSystem>();
  RunFrames();
  // 20 a second, each living 2 s, settle at 40, and prewarm gives that on the first frame. A
  // second after the stop the older half has died.
  EXPECT_NEAR(system->ParticleCount(), 40, 2);
  system->Stop();
  RunSeconds(1);
  EXPECT_NEAR(system->ParticleCount(), 20, 2);

  system->prewarm = false;
  system->Play();
  // Frames now change nothing, yet Simulate still moves the system on: 3 s outlast the lifetime of
  // 2 s, so the 20 leftovers give way to 40 new ones.
  Time::SetScale(0);
  RunSeconds(1);
  EXPECT_NEAR(system->ParticleCount(), 20, 2);
  system->Simulate(3);
  EXPECT_NEAR(system->ParticleCount(), 40, 2);
}

TEST_F(ParticlesTest, SizeAndTintSetAfterSpawningCountAndAMirrorTurnsTheFlight) {
  const auto effect = Spawn(R"(
    <object at="10 0" scale="-3 3">
      <ParticleSystem burst="1" lifetime="5" speed="2" direction="0" scaling="shape"/>
    </object>)");
  effect->Get<ParticleSystem>()->startSize = 0.5f;
  effect->Get<ParticleSystem>()->startColor = Color::Black();
  // One frame emits and sixty, a second, fly: 2 units from x = 10, to the left for the negative
  // scale, end at 8. The size stays 0.5 rather than growing threefold.
  RunFrames(61);

  const MeasuringCanvas drawn(*effect);
  EXPECT_NEAR(drawn.bounds.value().Center().x, 8, 0.01f);
  EXPECT_NEAR(drawn.bounds.value().width, 0.5f, 0.01f);
  EXPECT_EQ(drawn.color, Color::Black());
}

TEST_F(ParticlesTest, WeatherTurnedEdgeOnSpreadsAlongTheStageAndFalls) {
  const auto weather = Spawn(R"(
    <object at="15 5" scale="30 1">
      <ParticleSystem burst="200" area="1 0" lifetime="5" speed="1" direction="-90" startSize="0.1"
                      scaling="shape"/>
    </object>)");
  weather->SetLocalAngles({90, 0, 0});
  RunFrames(61);

  // Area 1 times scale 30 gives the width, and a second at speed 1 lowers the centre from 5 to 4.
  // The area has no height, so only the particle's size is left.
  const Rect bounds = MeasuringCanvas(*weather).bounds.value();
  EXPECT_NEAR(bounds.width, 30, 1.5f);
  EXPECT_NEAR(bounds.Center().y, 4, 0.01f);
  EXPECT_NEAR(bounds.height, 0.1f, 0.01f);
}

TEST_F(ParticlesTest, ATrailCoversTheRecentWayOnly) {
  const auto comet = Spawn(R"(<object><TrailRenderer time="0.5" width="0.4"/></object>)");
  // At one unit a frame, the trail's 0.5 s are 30 frames, so its tail lies near x = 30.
  for (float x = 1; x <= 60; ++x) {
    comet->SetPosition(Vec2(x, 0));
    RunFrames();
  }
  const Rect bounds = MeasuringCanvas(*comet).bounds.value();
  EXPECT_NEAR(bounds.x, 30, 1);
  EXPECT_NEAR(bounds.height, 0.4f, 0.01f);

  // Points kept while switched off would stretch a band from x = 60 to -100.
  comet->SetActive(false);
  comet->SetPosition(Vec2(-100, 0));
  comet->SetActive(true);
  RunFrames(2);
  EXPECT_FALSE(MeasuringCanvas(*comet).bounds);
}

}  // namespace
