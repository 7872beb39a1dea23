// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/render/particles/particle_system.h"

#include <glm/geometric.hpp>

#include "platform/engine/binder.h"
#include "platform/engine/game_time.h"
#include "platform/engine/random.h"
#include "platform/engine/roster.h"
#include "platform/engine/system.h"

namespace {

// Simulates particle systems in small time steps. RunParticles advances the enrolled systems that
// still follow the clock, and Simulate advances them by hand. Either way Advance cuts the time
// into steps, and Step first moves the particles that are out and then adds new ones. Begin sets
// up a round by raising flags that Advance and CountDue later consume. Positions and velocities
// are kept in the space that Frame returns, which drawing must apply again.
constexpr float kFullTurn = 360;
constexpr float kLongestStep = 1.0f / 15;
constexpr float kCollapsed = 1e-4f;

Vec2 Heading(float degrees) {
  return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
}

Vec2 UnitOr(Vec2 vector, Vec2 fallback) {
  return glm::length(vector) > kCollapsed ? glm::normalize(vector) : fallback;
}

// Centred on zero: a width of 90 and a random value of 0.25 give -22.5.
float Around(float width) {
  return (Random::Value() - 0.5f) * width;
}

size_t AnyIndex(size_t count) {
  return Random::Range(0, static_cast<int>(count));
}

}  // namespace

float RandomRange::Draw() const {
  return Mix(min, max, Random::Value());
}

void ParseField(RandomRange& field, std::string_view text, const FieldContext& context) {
  Vec2 ends;
  ParseField(ends, text, context);
  field = {ends.x, ends.y};
}

void RunParticles() {
  Roster<ParticleSystem>::ForEach([](ParticleSystem& system) {
    if (system.followsClock_) system.Advance(system.unscaled ? Time::RealDelta() : Time::Delta());
  });
}

REGISTER_SYSTEM(Phase::kAnimation, RunParticles);

void ParticleSystem::Play() {
  for (const auto& system : Owner().GetAllInChildren<ParticleSystem>()) {
    // A system that is emitting keeps its place in the round. One that was stopped begins anew,
    // while its old particles stay out.
    if (!system->emitting_) system->Begin();
  }
}

void ParticleSystem::Stop() {
  for (const auto& system : Owner().GetAllInChildren<ParticleSystem>()) system->emitting_ = false;
}

bool ParticleSystem::IsAlive() const {
  return std::ranges::any_of(Owner().GetAllInChildren<ParticleSystem>(), [](const auto& system) {
    // A system still waiting out its delay counts as alive, because Begin sets emitting_ at once.
    return system->emitting_ || !system->particles_.empty();
  });
}

void ParticleSystem::Simulate(float seconds) {
  for (const auto& system : Owner().GetAllInChildren<ParticleSystem>()) {
    system->followsClock_ = false;
    system->Advance(seconds);
  }
}

void ParticleSystem::OnEnable() {
  Roster<ParticleSystem>::Join(*this);
  if (playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
  Roster<ParticleSystem>::Leave(*this);
  emitting_ = false;
  particles_.clear();
}

// Nothing is born before the next step, so whoever made the effect can still size and tint it.
void ParticleSystem::Begin() {
  emitting_ = true;
  burstDue_ = true;
  warmUpDue_ = prewarm && loop;
  // Time below zero is the delay. Later rounds start near zero, so the delay is served only once.
  time_ = -delay;
  owed_ = 0;
}

void ParticleSystem::Advance(float seconds) {
  const float longestLife = std::max(lifetime.min, lifetime.max);
  // After a long absence only the last stretch can still be seen.
  seconds = std::min(seconds, delay + duration + longestLife);
  // Added after the cap, which would otherwise cut the warm-up short. It runs through the delay
  // and then one longest life, so the system starts already filled.
  if (std::exchange(warmUpDue_, false)) seconds += delay + longestLife;
  // With 0.1 seconds this takes one step of 0.067 and one of 0.033.
  for (; seconds > 0; seconds -= kLongestStep) Step(std::min(seconds, kLongestStep));
}

void ParticleSystem::Step(float seconds) {
  // Moving comes before the check, so particles live on after Stop, and before the births, so new
  // ones are first seen at age zero.
  Move(seconds);
  if (!emitting_) return;
  // Births above the limit are dropped, not put off, as CountDue has already settled them. A
  // negative count adds nothing.
  const int count = std::min(CountDue(seconds), maxParticles - ParticleCount());
  for (int i = 0; i < count; ++i) particles_.push_back(NewParticle());
}

void ParticleSystem::Move(float seconds) {
  if (particles_.empty()) return;
  // Gravity pulls down in the world, so that direction is turned into the particles' own space. It
  // is made a unit again so that the object's scale does not change the pull.
  const Vec2 down = UnitOr(Frame().Inverse().Direction({0, -1}), {0, -1});
  // Exponential decay gives the same drag however the time is cut: two steps multiply to the
  // factor of one step of their sum.
  const float kept = std::exp(-drag * seconds);
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity = particle.velocity * kept + down * gravity * seconds;
    particle.position += particle.velocity * seconds;
    particle.degrees += particle.spin * seconds;
  }
  std::erase_if(particles_, [](const Particle& each) { return each.age >= each.lifetime; });
}

int ParticleSystem::CountDue(float seconds) {
  time_ += seconds;
  if (time_ < 0) return 0;

  // In the step that ends the delay, only the part after it counts. At a rate of 10, steps of
  // 0.0625 seconds owe 0.625 and then 1.25, so the second bears one particle and 0.25 is carried
  // over.
  owed_ += rate * std::min(seconds, time_);
  int count = static_cast<int>(owed_);
  owed_ -= static_cast<float>(count);
  if (std::exchange(burstDue_, false)) count += burst;

  if (time_ >= duration) {
    // The excess is kept so that rounds do not drift. The births counted in this last step still
    // happen, even when emitting_ turns false here.
    time_ -= duration;
    emitting_ = loop;
    burstDue_ = true;
  }
  return count;
}

ParticleSystem::Particle ParticleSystem::NewParticle() const {
  const Affine frame = Frame();
  Vec2 place{Around(area.x), Around(area.y)};
  const Vec2 away = Heading(Around(kFullTurn));
  // The square root spreads particles evenly over the disc: a value of 0.25 gives half the radius,
  // which encloses a quarter of the area.
  place += away * radius * std::sqrt(Random::Value());
  // Here Frame leaves out the object's scale, so it is applied to the birthplace alone. Size and
  // speed stay unscaled.
  if (scaling == ParticleScaling::shape) place = frame.Inverse() * (Owner().LocalToWorld() * place);
  const Vec2 heading = outward ? UnitOr(place, away) : Heading(direction + Around(spread));

  return {.birthFrame = frame,
          .position = place,
          .velocity = heading * speed.Draw(),
          .lifetime = lifetime.Draw(),
          .size = startSize * (1 - sizeVariation * Random::Value()),
          .degrees = rotation.Draw(),
          .spin = spin.Draw(),
          .swayPhase = Around(kFullTurn),
          .color = colors.empty() ? startColor : startColor * colors[AnyIndex(colors.size())],
          .sprite = AnyIndex(sprites.size())};
}

Affine ParticleSystem::Frame() const {
  const Affine& full = Owner().LocalToWorld();
  if (scaling == ParticleScaling::all) return full;

  // An emitter that is turned edge-on has no directions of its own.
  const Vec2 x = UnitOr(full.xAxis, Vec2(0));
  const Vec2 y = UnitOr(full.yAxis, Vec2(0));
  // For unit axes this is the sine of the angle between them. Near zero the frame could not be
  // inverted; the absolute value lets mirrored objects through.
  if (std::abs(x.x * y.y - x.y * y.x) < kCollapsed) return {.origin = full.origin};
  return {x, y, full.origin};
}

void ParticleSystem::Bind(Binder& bind) {
  Renderer::Bind(bind);
  BIND_FIELD(sprites);
  BIND_FIELD(blend);

  BIND_FIELD(duration);
  BIND_FIELD(loop);
  BIND_FIELD(delay);
  BIND_FIELD(playOnEnable);
  BIND_FIELD(prewarm);
  BIND_FIELD(unscaled);
  BIND_FIELD(burst);
  BIND_FIELD(rate);
  BIND_FIELD(maxParticles);

  BIND_FIELD(area);
  BIND_FIELD(radius);
  BIND_FIELD(direction);
  BIND_FIELD(spread);
  BIND_FIELD(outward);
  BIND_FIELD(worldSpace);
  BIND_FIELD(scaling);

  BIND_FIELD(lifetime);
  BIND_FIELD(speed);
  BIND_FIELD(rotation);
  BIND_FIELD(spin);
  BIND_FIELD(gravity);
  BIND_FIELD(drag);
  BIND_FIELD(sway);
  BIND_FIELD(align);

  BIND_FIELD(startSize);
  BIND_FIELD(sizeVariation);
  BIND_FIELD(startColor);
  BIND_FIELD(colors);
  BIND_FIELD(endColor);
  BIND_FIELD(sizeOverLife);
  BIND_FIELD(alphaOverLife);
}

REGISTER_COMPONENT(ParticleSystem);
