// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/ui_sprite_animation.h"

#include "platform/engine/binder.h"
#include "platform/engine/game_time.h"
#include "platform/ui/ui_sprite.h"

// Counts real time in frames and gives the sprite for the current frame to the object's UISprite.
// The frames are picked from the sheet by prefix at each use, so a change of sheet or prefix takes
// effect at the next step. Play goes on after a pause but starts over after a finished run.
void UISpriteAnimation::Play() {
  if (finished_) Restart();
  playing_ = true;
}

void UISpriteAnimation::Restart() {
  playing_ = true;
  finished_ = false;
  shownFor_ = 0;
  ShowFrame(0);
}

void UISpriteAnimation::Update() {
  if (!playing_ || framesPerSecond <= 0) return;
  shownFor_ += Time::RealDelta() * framesPerSecond;
  // At 12 frames a second, 0.1 seconds adds 1.2: one frame passes and 0.2 is carried over.
  const auto passed = static_cast<int>(shownFor_);
  if (passed == 0) return;
  shownFor_ -= static_cast<float>(passed);

  const int count = FrameCount();
  if (count == 0) return;
  finished_ = !loop && frame_ + passed >= count;
  // With 5 frames, going 4 on from frame 3 wraps to frame 2, or stops at frame 4 without loop.
  ShowFrame(finished_ ? count - 1 : (frame_ + passed) % count);
  if (!finished_) return;
  // Cleared before the handlers run, so that one of them can start the animation again.
  playing_ = false;
  onFinished.Run();
}

std::vector<SpritePtr> UISpriteAnimation::Frames() const {
  std::vector<SpritePtr> frames;
  for (const SpritePtr& sprite : Get<UISprite>()->Sheet()) {
    if (sprite->name.starts_with(prefix)) frames.push_back(sprite);
  }
  return frames;
}

void UISpriteAnimation::ShowFrame(int frame) {
  frame_ = frame;
  const std::vector<SpritePtr> frames = Frames();
  if (frame < std::ssize(frames)) Get<UISprite>()->SetSprite(frames[frame]);
}

void UISpriteAnimation::Bind(Binder& bind) {
  BIND_FIELD(prefix);
  BIND_FIELD(framesPerSecond);
  BIND_FIELD(loop);
  bind.Optional("playing", playing_);
  BIND_FIELD(onFinished);
  BIND_METHOD(Play);
  BIND_METHOD(Pause);
  BIND_METHOD(Restart);
}

REGISTER_COMPONENT(UISpriteAnimation);
