// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/services/custom_texture_cache_manager.h"

#include "framework/services/asset_bundle_manager.h"
#include "framework/services/image_effecter.h"
#include "platform/engine/clog.h"
#include "platform/engine/resources.h"

namespace {

// Hands out unit pictures by unit id, reading the files through AssetBundleManager and keeping the
// results in four maps. Each getter first runs the matching Add method, which fills an empty
// entry, and then returns what the map holds. The round and circle pictures are made from a
// freshly read profile photo, so asking for them does not fill the plain profile map.
PicturePtr Logged(PicturePtr picture, std::string_view whenMissing) {
  if (!picture) CLog::Log(whenMissing);
  return picture;
}

}  // namespace

PicturePtr UnitPhoto::GetProfilePhoto(int unitId) {
  return AssetBundleManager::LoadTexture(fmt::format("UnitPhotos/up{}", unitId));
}

PicturePtr UnitPhoto::GetUnitBodyPhoto(int unitId) {
  return AssetBundleManager::LoadTexture(fmt::format("UnitBody/ub{}", unitId));
}

PicturePtr CustomTextureCacheManager::GetUnitProfileTexture(int unitId) {
  AddDefaultUnitProfile(unitId);
  return Logged(defaultUnitProfileList[unitId], "profile null");
}

PicturePtr CustomTextureCacheManager::GetUnitProfileTextureRoundCorner(int unitId) {
  AddUnitProfileRoundCorner(unitId);
  return Logged(roundCornerProfileList[unitId], "profile null");
}

PicturePtr CustomTextureCacheManager::GetUnitProfileTextureCircle(int unitId) {
  AddUnitProfileCircle(unitId);
  return circleProfileList[unitId];
}

PicturePtr CustomTextureCacheManager::GetUnitBodyTexture(int unitId) {
  AddDefaultUnitBody(unitId);
  return Logged(defaultUnitBodyList[unitId], "unit body texture null");
}

// The reference points into the map, so assigning to it fills the cache. A new id gets an empty
// entry first, and an empty entry counts as not yet read: while up7.png is missing, each call for
// unit 7 tries the file again and logs the error again.
void CustomTextureCacheManager::AddDefaultUnitProfile(int unitId) {
  PicturePtr& picture = defaultUnitProfileList[unitId];
  if (!picture) picture = UnitPhoto::GetProfilePhoto(unitId);
  if (!picture) CLog::Error(fmt::format("Unit profile texture null. check up{}.png", unitId));
}

void CustomTextureCacheManager::AddDefaultUnitBody(int unitId) {
  PicturePtr& picture = defaultUnitBodyList[unitId];
  if (!picture) picture = UnitPhoto::GetUnitBodyPhoto(unitId);
  if (!picture) CLog::Error(fmt::format("Unit body texture is null. check ub{}.png", unitId));
}

void CustomTextureCacheManager::AddUnitProfileRoundCorner(int unitId) {
  AddStamped(roundCornerProfileList, unitId, "Texture/roundCorner");
}

void CustomTextureCacheManager::AddUnitProfileCircle(int unitId) {
  AddStamped(circleProfileList, unitId, "Texture/circle");
}

// Stamps the pictures ahead of use. An id that is listed twice costs only a lookup the second
// time, once its picture is there.
void CustomTextureCacheManager::CacheUnitProfileRoundCorner(const std::vector<int>& unitList) {
  for (const int unitId : unitList) AddUnitProfileRoundCorner(unitId);
}

// Without a profile photo the entry stays empty and the mask is not loaded.
void CustomTextureCacheManager::AddStamped(Cache& cache, int unitId, std::string_view maskPath) {
  if (cache[unitId]) return;
  if (const PicturePtr profile = UnitPhoto::GetProfilePhoto(unitId)) {
    cache[unitId] = ImageEffecter::AlphaStamp(*profile, *Resources().LoadPicture(maskPath));
  }
}

// The maps let go first, so that pictures held only here can be among the unused ones that are
// unloaded.
void CustomTextureCacheManager::ClearCache() {
  roundCornerProfileList.clear();
  circleProfileList.clear();
  defaultUnitProfileList.clear();
  defaultUnitBodyList.clear();
  Resources().UnloadUnused();
}
