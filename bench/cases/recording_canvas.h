#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

#include "platform/render/canvas.h"

// What one frame of the game asked its canvas to draw: runs of quads that share a picture and a
// clip, in screen pixels from the top left, with the colours premultiplied as the game's canvas
// sends them. Quads wholly off screen are left out, as the game's canvas leaves them out.
class RecordingCanvas : public Canvas {
 public:
  struct Run {
    const Picture* picture;
    int level;  // how many times the game halves the picture for these quads
    std::optional<Rect> clip;
    std::vector<SDL_Vertex> vertices;  // four a quad
  };

  explicit RecordingCanvas(Vec2 size) : size_(size) {}
  void Quads(const Picture& picture, std::span<const Vertex> vertices, Blend blend) override;
  const std::vector<Run>& Runs() const { return runs_; }
  int QuadCount() const { return quads_; }
  // The pixels that the quads fill, within their clips and the screen, in screens: a pixel under
  // three quads counts three times.
  double Cover() const { return filled_ / (double(size_.x) * size_.y); }

 private:
  SDL_Vertex ToSdl(const Vertex& vertex, Blend blend) const;

  Vec2 size_;
  std::vector<Run> runs_;
  int quads_ = 0;
  double filled_ = 0;
};
