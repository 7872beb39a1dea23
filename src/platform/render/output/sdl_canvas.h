// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/render/canvas.h"
#include "platform/render/output/hidden_quads.h"
#include "platform/render/output/texture_store.h"

// How many times the picture is halved for drawing the quad: as often as it stays at two texels to
// a screen pixel or more.
int HalvingsFor(const Picture& picture, std::span<const Vertex> quad, const Affine& localToScreen);

// The pixels that a clip from the bottom left keeps, from the top left as SDL counts them.
SDL_Rect ClipFromTop(const std::optional<Rect>& clip, Vec2 screen);

// Gathers quads into as few draw calls as the textures and the clipping allow, and leaves out
// those that opaque quads in front of them hide (HiddenQuads). SDL's software renderer copies
// upright quads by rules of its own, so there every quad is drawn.
class SdlCanvas : public Canvas {
 public:
  explicit SdlCanvas(SDL_Renderer* renderer);

  // Without waiting, a picture that workers still prepare is not drawn, and the frame is left
  // undrawn so that nothing shows half of it.
  void BeginFrame(Vec2 size, bool wait = true);
  void Quads(const Picture& picture, std::span<const Vertex> vertices, Blend blend) override;
  // Whether the frame was drawn.
  bool EndFrame();
  void ForgetTextures() { textures_.Clear(); }
  int DrawCalls() const { return drawCalls_; }
  // Of the last frame drawn.
  int HiddenQuadCount() const { return hiddenCount_; }

 private:
  bool IsVisible(std::span<const Vertex> quad) const;
  void AddTriangles(int first);
  void CutLarge(int first);
  int LevelFor(const Picture& picture, std::span<const Vertex> quad) const;
  SDL_Color ToOutput(Color color, Blend blend) const;
  void StartBatch(SDL_Texture* texture);
  std::optional<Rect> OpaquePart(const Picture& picture, int level, std::span<const Vertex> quad,
                                 const TextureStore::Placement& placement) const;
  void LeaveOutHidden();

  struct Batch {
    SDL_Texture* texture;
    std::optional<Rect> clip;
    int firstVertex;
    int firstIndex;
  };

  SDL_Renderer* renderer_;
  TextureStore textures_;
  Vec2 size_{0};
  SDL_Texture* batchTexture_ = nullptr;
  std::optional<Rect> batchClip_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;  // from the first vertex of their batch
  std::vector<Batch> batches_;
  // Each quad as it was added, for finding what is hidden.
  struct Placed {
    int firstVertex;
    int firstIndex;
    int batch;
    std::optional<Rect> opaque;
  };
  std::vector<Placed> placed_;
  std::vector<HiddenQuads::Quad> quads_;
  std::vector<int> kept_;
  HiddenQuads hiddenQuads_;
  int hiddenCount_ = 0;
  int drawCalls_ = 0;
  bool wait_ = true;
  bool complete_ = true;
  bool cutsLargeQuads_;
};
