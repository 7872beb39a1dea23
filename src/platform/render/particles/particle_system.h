// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/asset.h"
#include "platform/engine/curve.h"
#include "platform/render/canvas.h"
#include "platform/render/visual.h"

struct FieldContext;

// The ends between which a value is drawn. In a template: "2 5", or one number.
struct RandomRange {
  float Draw() const;

  float min = 0;
  float max = 0;
};
void ParseField(RandomRange& field, std::string_view text, const FieldContext&);

enum class ParticleScaling { all, shape };
BOOST_DESCRIBE_ENUM(ParticleScaling, all, shape)

// Emits, moves and draws short-lived sprites; docs/motion.md explains the fields. Play, Stop,
// IsAlive and Simulate take in the systems on the active objects below it.
class ParticleSystem : public Renderer {
 public:
  // Starts emitting from the beginning, unless it is emitting already.
  void Play();
  // The particles that are out live on.
  void Stop();
  // Whether anything is out or still to come.
  bool IsAlive() const;
  // Runs on by that much time. From then on it no longer follows the clock by itself.
  void Simulate(float seconds);
  int ParticleCount() const { return static_cast<int>(particles_.size()); }

  void Draw(Canvas& canvas) override;
  void Bind(Binder& bind) override;

  std::vector<SpritePtr> sprites;
  Blend blend = Blend::normal;

  float duration = 1;
  bool loop = false;
  float delay = 0;
  bool playOnEnable = true;
  bool prewarm = false;
  bool unscaled = false;
  int burst = 0;
  float rate = 0;
  int maxParticles = 300;

  Vec2 area{0};
  float radius = 0;
  float direction = 90;
  float spread = 0;
  bool outward = false;
  bool worldSpace = false;
  ParticleScaling scaling = ParticleScaling::all;

  RandomRange lifetime{1, 1};
  RandomRange speed;
  RandomRange rotation;
  RandomRange spin;
  float gravity = 0;
  float drag = 0;
  float sway = 0;
  bool align = false;

  float startSize = 1;
  float sizeVariation = 0;
  Color startColor;
  std::vector<Color> colors;
  Color endColor;
  std::optional<Curve> sizeOverLife;
  std::optional<Curve> alphaOverLife;

 private:
  friend void RunParticles();

  struct Particle {
    Affine birthFrame;
    Vec2 position{0};
    Vec2 velocity{0};
    float age = 0;
    float lifetime = 0;
    float size = 0;
    float degrees = 0;
    float spin = 0;
    float swayPhase = 0;
    Color color;
    size_t sprite = 0;
  };

  void OnEnable() override;
  void OnDisable() override;

  void Begin();
  void Advance(float seconds);
  void Step(float seconds);
  void Move(float seconds);
  int CountDue(float seconds);
  Particle NewParticle() const;
  // From the space that particles move in to the world.
  Affine Frame() const;
  void DrawParticle(Canvas& canvas, const Particle& particle, const Affine& frame) const;

  std::vector<Particle> particles_;
  bool emitting_ = false;
  bool followsClock_ = true;
  bool warmUpDue_ = false;
  bool burstDue_ = false;
  float time_ = 0;  // in this round; negative during the delay
  float owed_ = 0;  // the fraction of a particle that the rate has built up
};
