// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>

#include "platform/engine/picture.h"

// Decodes a whole PNG of that size into rows from the bottom. Gives none when it cannot.
std::optional<std::vector<Pixel>> DecodePng(const std::string& png, int width, int height);

// Reads a PNG of that size one row at a time, from the top, as straight RGBA, handing each row to
// the call. False when it cannot be read so: an interlaced PNG, one whose colours need correcting,
// or a damaged one. The rows read before a failure have been handed on.
bool ReadPngRows(const std::string& png, int width, int height,
                 const std::function<void(std::span<Pixel>)>& row);

// A PNG that a worker decodes ahead of need, between its loading and its first drawing. Only the
// game's loop calls these functions; the worker shares only the state under the mutex.
struct PngDecoding {
  enum class State { queued, running, done, gone };

  // Gives none while nothing draws, or while too many decoded pixels wait to be drawn.
  static std::shared_ptr<PngDecoding> Start(std::shared_ptr<const std::string> png, int width,
                                            int height);
  // For pixels that are needed soon: whatever waits already, and never forgotten after a few
  // frames.
  static std::shared_ptr<PngDecoding> StartNow(std::shared_ptr<const std::string> png, int width,
                                               int height);
  // Stops or starts decoding ahead.
  static void SetEnabled(bool enabled);
  static bool IsEnabled();
  // Keeps the work from being forgotten, and has the window's loop hold the next step for it.
  static void KeepBeforeNextStep(const std::shared_ptr<PngDecoding>& decoding);
  // Whether no work that the next step waits for is still under way.
  static bool IsDoneBeforeNextStep();
  // Forgets the work that the drawings of a few frames have not used.
  static void AfterDrawing();

  // Waits for the worker if it has begun. Gives none if it has not, or if it failed; then the
  // work is left to the caller.
  std::optional<std::vector<Pixel>> Take();
  // Lets the pixels go; a worker that has not finished drops them.
  void Forget();
  // Whether Take would wait for a worker, or has none to wait for; without waiting.
  bool IsPending();
  bool IsForgotten();

  std::mutex mutex;
  std::condition_variable finished;
  State state = State::queued;
  std::optional<std::vector<Pixel>> pixels;
  size_t pixelCount = 0;
};
