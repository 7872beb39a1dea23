// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

#include "platform/render/canvas.h"
#include "platform/render/output/hidden_quads.h"

// What one frame of the game asked its canvas to draw: runs of quads that share a picture and a
// clip, in screen pixels from the top left, with the colours premultiplied as the game's canvas
// sends them. Quads wholly off screen, and those that others hide, are left out and cut as the
// game's canvas does it.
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
  // Once the frame is drawn: leaves out what is hidden, and measures the cover of the rest.
  void Finish();
  const std::vector<Run>& Runs() const { return runs_; }
  int QuadCount() const { return quads_; }
  // The pixels that the quads fill, within their clips and the screen, in screens: a pixel under
  // three quads counts three times.
  double Cover() const { return filled_ / (double(size_.x) * size_.y); }

 private:
  SDL_Vertex ToSdl(const Vertex& vertex, Blend blend) const;
  std::optional<Rect> OpaquePart(const Picture& picture, int level, std::span<const Vertex> quad,
                                 Blend blend) const;
  void KeepShown(const std::vector<HiddenQuads::Quad>& quads);

  // Where each quad's corners are.
  struct Recorded {
    size_t run;
    size_t firstVertex;
    std::optional<Rect> opaque;
  };

  Vec2 size_;
  std::vector<Run> runs_;
  std::vector<Recorded> recorded_;
  int quads_ = 0;
  double filled_ = 0;
};
