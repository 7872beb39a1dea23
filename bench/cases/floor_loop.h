// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <SDL.h>

#include <map>

#include "recording_canvas.h"

// The floor of drawing: what a bare, well-batched SDL program pays to draw the same quads. It has
// its own offscreen window, packs the pictures onto atlas pages with premultiplied colour, and
// makes one SDL_RenderGeometry call for each run of quads on one page within one clip. A picture
// is halved where the game halves it, so that both sample as many texels.
class FloorLoop {
 public:
  FloorLoop(int width, int height);
  ~FloorLoop();
  FloorLoop(const FloorLoop&) = delete;
  FloorLoop& operator=(const FloorLoop&) = delete;

  // Draws the recorded frame, presents it and waits until its pixels are there; gives the real
  // seconds. Pictures that it has not seen before are packed first, outside the time.
  double TimeFrame(const RecordingCanvas& frame);
  // Of the last frame.
  int Calls() const { return static_cast<int>(calls_.size()); }

 private:
  struct Place {
    SDL_Texture* texture;
    Rect uv;  // on its texture, from the top left
  };
  struct Call {
    SDL_Texture* texture;
    std::optional<Rect> clip;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
  };

  void Batch(const RecordingCanvas& frame);
  const Place& PlaceOf(const Picture& picture, int level);
  SDL_Texture* NewTexture(int width, int height);
  void Draw();

  int height_;
  SDL_Window* window_;
  SDL_Renderer* renderer_;
  SDL_BlendMode premultiplied_;
  std::vector<SDL_Texture*> textures_;
  // By the picture's stamp, which no other picture or content of it shares, and its halvings.
  std::map<std::pair<std::uint64_t, int>, Place> places_;
  // The shelf being filled on the newest page.
  int shelfX_ = 0;
  int shelfY_ = 0;
  int shelfHeight_ = 0;
  SDL_Texture* page_ = nullptr;
  std::vector<Call> calls_;
};
