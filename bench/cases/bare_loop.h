#pragma once

#include <SDL.h>

#include <map>
#include <optional>

#include "platform/render/canvas.h"

// What one frame of the game asked its canvas to draw: runs of quads that share a picture, a blend
// and a clip, in screen pixels from the top left. Quads wholly off screen are left out, as the
// game's canvas leaves them out.
class RecordingCanvas : public Canvas {
 public:
  struct Run {
    const Picture* picture;
    Blend blend;
    std::optional<Rect> clip;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
  };

  explicit RecordingCanvas(Vec2 size) : size_(size) {}
  void Quads(const Picture& picture, std::span<const Vertex> vertices, Blend blend) override;
  const std::vector<Run>& Runs() const { return runs_; }
  int QuadCount() const { return quads_; }

 private:
  Vec2 size_;
  std::vector<Run> runs_;
  int quads_ = 0;
};

// The least that SDL needs to draw those quads: its own offscreen window, a texture for each
// picture, and one SDL_RenderGeometry call for each run.
class BareLoop {
 public:
  BareLoop(const RecordingCanvas& recorded, int width, int height);
  ~BareLoop();

  // Draws one frame, presents it and waits until the pixels are there. Gives the real seconds.
  double TimeFrame();

 private:
  void Upload(const Picture& picture);

  const RecordingCanvas& recorded_;
  int height_;
  SDL_Window* window_;
  SDL_Renderer* renderer_;
  std::map<const Picture*, SDL_Texture*> textures_;
};
