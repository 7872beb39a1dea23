// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <SDL.h>

#include <deque>

#include "platform/engine/picture.h"

// Keeps pictures on the graphics card. Small ones are packed into shared atlas pages as they are
// first drawn. Each can be had at full, half and quarter size, so that it shrinks without shimmer.
// The pages of a few large pictures outlive them, for the next picture of the same PNG.
class TextureStore {
 public:
  static constexpr int kLevels = 3;

  struct Page;
  struct Image;
  struct Preparing;
  struct Placement {
    std::shared_ptr<Page> page;
    SDL_Texture* texture = nullptr;
    Rect uv;
    // Counts the area in use on a shared page while any copy of the placement lasts.
    std::shared_ptr<void> lease;
  };

  explicit TextureStore(SDL_Renderer* renderer);
  ~TextureStore();

  // Level n is the picture halved n times.
  const Placement& Place(const Picture& picture, int level);
  // Without waiting for a worker: none while the picture is still being decoded or made ready,
  // which workers then do.
  const Placement* TryPlace(const Picture& picture, int level);
  // Between frames: frees the pages whose pictures are gone, atlas pages beyond a few, and those
  // that are mostly unused.
  void Sweep();
  // Everything is uploaded afresh when it is next drawn.
  void Clear();
  // The software renderer cannot blend premultiplied colour.
  bool IsPremultiplied() const { return blendMode_ != SDL_BLENDMODE_BLEND; }

 private:
  const Placement* Place(const Picture& picture, int level, bool wait);
  std::optional<Placement> Upload(const Picture& picture, int level,
                                  std::shared_ptr<Preparing>& preparing, bool wait);
  std::optional<Image> ImageFor(const Picture& picture, int level, bool packed,
                                std::shared_ptr<Preparing>& preparing, bool wait) const;
  Placement UploadPrepared(const Image& image, const Picture& picture, int level, bool packed,
                           std::optional<std::size_t> key);
  Placement PlaceOn(const std::shared_ptr<Page>& page, const Picture& picture, int level,
                    bool packed, Vec2 corner = {});
  std::shared_ptr<Page> NewPage(int width, int height);
  std::shared_ptr<Page> TakeSpare(std::optional<std::size_t> key, int level);
  void KeepSpare(const std::shared_ptr<Page>& page);
  void EvictAtlasPages(std::uint64_t drawnSince);
  void CompactAtlasPages();

  SDL_Renderer* renderer_;
  SDL_BlendMode blendMode_;
  std::vector<std::shared_ptr<Page>> pages_;
  std::shared_ptr<Page> atlas_;
  std::deque<std::shared_ptr<Page>> spare_;  // the latest first
  std::uint64_t frame_ = 0;
};
