#pragma once

#include <SDL.h>

#include "platform/engine/picture.h"

// Keeps pictures on the graphics card. Small ones are packed into shared atlas pages as they are
// first drawn. Each can be had at full, half and quarter size, so that it shrinks without shimmer.
class TextureStore {
 public:
  static constexpr int kLevels = 3;

  struct Page;
  struct Placement {
    std::shared_ptr<Page> page;
    SDL_Texture* texture = nullptr;
    Rect uv;
  };

  explicit TextureStore(SDL_Renderer* renderer);
  ~TextureStore();

  // Level n is the picture halved n times.
  const Placement& Place(const Picture& picture, int level);
  // Between frames: frees the pages whose pictures are gone.
  void Sweep();
  // Everything is uploaded afresh when it is next drawn.
  void Clear();
  // The software renderer cannot blend premultiplied colour.
  bool IsPremultiplied() const { return blendMode_ != SDL_BLENDMODE_BLEND; }

 private:
  Placement Upload(const Picture& picture, int level);
  std::shared_ptr<Page> NewPage(int width, int height);

  SDL_Renderer* renderer_;
  SDL_BlendMode blendMode_;
  std::vector<std::shared_ptr<Page>> pages_;
  std::shared_ptr<Page> atlas_;
};
