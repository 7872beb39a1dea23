// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/asset.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"

// Runs the UISprite of its object through the sprites of its sheet whose names start with a prefix,
// in the sheet's order and on real time.
// Fields: prefix, framesPerSecond, loop, playing, onFinished. Methods: Play, Pause, Restart.
class UISpriteAnimation : public Component {
 public:
  // One that has run to its end starts again.
  void Play();
  void Pause() { playing_ = false; }
  // Back to the first frame, and plays.
  void Restart();
  bool IsPlaying() const { return playing_; }
  int Frame() const { return frame_; }
  int FrameCount() const { return static_cast<int>(Frames().size()); }

  void Bind(Binder& bind) override;

  std::string prefix;
  float framesPerSecond = 12;
  bool loop = true;
  Event onFinished;

 private:
  void Update() override;
  std::vector<SpritePtr> Frames() const;
  void ShowFrame(int frame);

  bool playing_ = true;
  bool finished_ = false;
  int frame_ = 0;
  float shownFor_ = 0;
};
