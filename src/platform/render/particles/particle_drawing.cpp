// SPDX-License-Identifier: GPL-3.0-or-later
// How a particle system looks.

#include "platform/engine/engine.h"
#include "platform/engine/sprite.h"
#include "platform/render/particles/particle_system.h"

namespace {

// Turns a particle's stored state into at most one quad on the canvas. Draw picks the frame that a
// particle is placed in, and DrawParticle works out size, tilt and colour from its age, without
// changing the simulation. A particle with no usable sprite is shown as a round, soft-edged dot
// painted here.
constexpr float kSwayDegreesPerSecond = 130;

// The particle of a system that names no sprite.
struct SoftDot {
  static constexpr int kPixels = 64;

  SoftDot() {
    const auto picture = std::make_shared<Picture>(kPixels, kPixels);
    for (int y = 0; y < kPixels; ++y) {
      for (int x = 0; x < kPixels; ++x) {
        // Pixel centres map to the range -1 to 1 on both axes: x = 0 gives 0.5 / 32 - 1 = -0.984.
        const Vec2 offset = (Vec2(x, y) + 0.5f) / (kPixels / 2.0f) - 1.0f;
        const float depth = Clamp01(1 - std::hypot(offset.x, offset.y));
        // Eases in at both the rim and the centre: half way out, depth 0.5 gives an alpha of 0.25
        // * 2 = 0.5.
        picture->SetPixel(x, y, Color::White().WithAlpha(depth * depth * (3 - 2 * depth)));
      }
    }
    sprite = Sprite::Whole(picture);
  }

  SpritePtr sprite;
};

}  // namespace

void ParticleSystem::Draw(Canvas& canvas) {
  const Affine frame = Frame();
  for (const Particle& particle : particles_) {
    DrawParticle(canvas, particle, worldSpace ? particle.birthFrame : frame);
  }
}

void ParticleSystem::DrawParticle(Canvas& canvas, const Particle& particle,
                                  const Affine& frame) const {
  // NewParticle draws an index even when the list is empty, and an entry may be null, so both are
  // checked.
  const bool hasSprite = particle.sprite < sprites.size() && sprites[particle.sprite];
  const Sprite& sprite = hasSprite ? *sprites[particle.sprite] : *PerRun<SoftDot>().sprite;
  const Rect bounds = sprite.Bounds();
  const float life = particle.age / particle.lifetime;
  const float size = particle.size * (sizeOverLife ? (*sizeOverLife)(life) : 1);
  if (size <= 0 || bounds.IsEmpty()) return;

  const float swayDegrees = particle.swayPhase + particle.age * kSwayDegreesPerSecond;
  // The sway is added only for drawing and never builds up in the particle's position.
  const Vec2 wobble{sway * std::sin(swayDegrees * kRadiansPerDegree), 0};
  float degrees = particle.degrees;
  if (align) degrees += std::atan2(particle.velocity.y, particle.velocity.x) / kRadiansPerDegree;
  // One factor for both axes keeps the proportions: a sprite of 2 by 1 at size 3 is scaled by 1.5
  // to 3 by 1.5. The division needs the check for empty bounds above.
  const Affine placed =
      Affine::From(particle.position + wobble, {0, 0, degrees}, Vec2(size / bounds.width));

  Color color = particle.color * Mix(Color::White(), endColor, life);
  if (alphaOverLife) color.a *= (*alphaOverLife)(life);
  canvas.localToScreen = canvas.worldToScreen * frame * placed;
  // As a sprite's renderer does, only the part that shows.
  if (sprite.drawn.IsEmpty()) return;
  if (!canvas.drawsShownParts)
    return canvas.Quad(*sprite.picture, bounds, sprite.Uv(), color, blend);
  canvas.Quad(*sprite.picture, sprite.DrawnBounds(), sprite.DrawnUv(), color, blend);
}
