// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/render/animation/channel.h"

struct Clip;

// The properties that one animator drives, bound to its objects once, with their rest values. A
// property that no clip is driving is left to the game.
class Pose {
 public:
  Pose(SceneObject& root, const std::vector<AnimatedProperty>& properties);

  // Eases over from what is shown now to whatever is shown next.
  void BeginBlend(float seconds);
  void AdvanceBlend(float seconds) { blendLeft_ = std::max(0.0f, blendLeft_ - seconds); }
  // At a fraction of the clip's length. Without a clip, the rest pose.
  void Show(const Clip* clip, float time);

 private:
  struct Part {
    Channel channel;
    Vec4 rest{0};
    Vec4 wanted{0};
    Vec4 shown{0};
    Vec4 blendFrom{0};
    SpritePtr restSprite;
    const SpritePtr* wantedSprite = nullptr;
    bool lacking = false;  // from the figure, from the start; a part lost later is skipped too
    bool atRest = true;
    uint64_t sampled = 0;  // the number of the last Show in which a track of its clip drove it
  };

  void SampleTracks(const Clip& clip, float time);
  void Sample(Part& part, const Track& track, Track::Place place);
  void Write(Part& part, bool tracked) const;

  std::vector<Part> parts_;
  uint64_t shows_ = 0;
  float blendLength_ = 0;
  float blendLeft_ = 0;
};
