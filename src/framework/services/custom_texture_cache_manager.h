// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/picture.h"
#include "platform/engine/singleton.h"

// Reads the pictures that the download has stored for a unit. None when the file is missing.
struct UnitPhoto {
  static PicturePtr GetProfilePhoto(int unitId);
  static PicturePtr GetUnitBodyPhoto(int unitId);
};

// Keeps the unit pictures of one scene, so that each is read and stamped once. A missing picture is
// none, and is looked for again next time.
class CustomTextureCacheManager : public Singleton<CustomTextureCacheManager> {
 public:
  PicturePtr GetUnitProfileTexture(int unitId);
  PicturePtr GetUnitProfileTextureRoundCorner(int unitId);
  PicturePtr GetUnitProfileTextureCircle(int unitId);
  PicturePtr GetUnitBodyTexture(int unitId);

  void AddDefaultUnitProfile(int unitId);
  void AddUnitProfileRoundCorner(int unitId);
  void AddUnitProfileCircle(int unitId);
  void AddDefaultUnitBody(int unitId);
  void CacheUnitProfileRoundCorner(const std::vector<int>& unitList);

  // A picture that is on screen lives on with its widget.
  void ClearCache();

 private:
  using Cache = std::map<int, PicturePtr>;

  void OnDestroy() override { ClearCache(); }
  static void AddStamped(Cache& cache, int unitId, std::string_view maskPath);

  Cache roundCornerProfileList;
  Cache circleProfileList;
  Cache defaultUnitProfileList;
  Cache defaultUnitBodyList;
};
