// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/engine/asset.h"
#include "platform/engine/math.h"

// Every picture, baked or made at run time, has this many pixels to a layout unit.
inline constexpr int kPixelsPerUnit = 2;

struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;

  static Pixel From(Color color);
  Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
  bool operator==(const Pixel&) const = default;
};

struct PngDecoding;

// Pixels with straight alpha, in rows from the bottom. A PNG is decoded only when it is needed,
// or, while a window draws, by a worker from when it is loaded.
class Picture : public Asset {
 public:
  Picture(int pixelWidth, int pixelHeight, Pixel fill = {});
  ~Picture() override;
  // None when the bytes are not a whole PNG file.
  static PicturePtr FromPng(std::string bytes);
  // One white unit, for plain colour.
  static const PicturePtr& White();

  // The size in layout units, which is what widgets and sprites are measured in.
  int Width() const { return std::max(1, pixelWidth_ / kPixelsPerUnit); }
  int Height() const { return std::max(1, pixelHeight_ / kPixelsPerUnit); }
  Vec2 Size() const { return Vec2(pixelWidth_, pixelHeight_) / float{kPixelsPerUnit}; }

  int PixelWidth() const { return pixelWidth_; }
  int PixelHeight() const { return pixelHeight_; }
  // Reading outside the picture gives the nearest edge pixel; writing there does nothing.
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color color);
  std::span<const Pixel> Pixels() const;
  std::span<Pixel> EditPixels();
  void ResizeNearest(int pixelWidth, int pixelHeight);
  std::string ToPng() const;

  // Changes with every edit, and no two pictures share a value.
  std::uint64_t Stamp() const { return stamp_; }
  // The same for two unedited pictures of the same PNG, whatever their origin; none once edited.
  std::optional<std::size_t> ContentKey() const;
  // Frees the pixels of an unedited PNG; they are decoded again on demand.
  void DropDecodedPixels() const;
  // The pixels, which an unedited PNG gives up, as if they had been dropped.
  std::vector<Pixel> TakePixels() const;
  // The PNG of an unedited picture whose pixels are neither decoded nor being decoded, so that it
  // can be decoded straight to the size that it is drawn at. None otherwise.
  std::shared_ptr<const std::string> PngStillToDecode() const;
  // Whether the pixels can be had without waiting. Until they can, a worker decodes them, set to
  // work now if none was.
  bool IsDecoded() const;

  // While a window draws, a scene's first frame need not wait for its pictures to be decoded one
  // after another. What the drawings of a few frames have not used is let go again.
  static void DecodeAheadWhileDrawing(bool drawing);
  static void AfterDrawing();
  // For a picture whose pixels the game reads soon: while a window draws, a worker decodes it from
  // now on, and the window's loop does not step the engine until it is done, so that no step
  // waits for it or decodes it.
  void DecodeBeforeNextStep() const;
  // Whether the engine may step, as far as that wait goes.
  static bool IsDecodedForNextStep();

  // Whatever the output keeps for this picture.
  mutable std::shared_ptr<void> uploaded;
  // Rectangles in layout units from the bottom left whose every pixel is opaque, which the sheet
  // of its sprites gives, so that the output can leave out what they hide.
  std::vector<Rect> solidParts;

 private:
  int pixelWidth_;
  int pixelHeight_;
  std::shared_ptr<const std::string> png_;
  mutable std::vector<Pixel> pixels_;
  mutable std::shared_ptr<PngDecoding> ahead_;
  std::uint64_t stamp_;
};
