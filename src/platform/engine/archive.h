// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "platform/engine/asset.h"

// The assets of a downloaded archive. They stay good after it is gone.
struct Archive {
  // Throws std::runtime_error when the bytes are not a whole, sound archive.
  static Archive Open(const std::string& bytes);
  // The same test without building the assets.
  static bool IsSound(const std::string& bytes);

  AssetPtr Main() const { return objects.front(); }

  // The main object first. A sheet's picture is followed by its sprites.
  std::vector<AssetPtr> objects;
};
