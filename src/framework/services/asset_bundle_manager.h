// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/asset.h"
#include "platform/engine/singleton.h"
#include "platform/text/ordered_map.h"

// Downloads and loads the asset archives that the server lists. They are named by catalogue paths
// such as "Assets/ABResource/Resources/AB/Texture/UnitPhotos/up1.png".
//
// Its tasks end with the scene, so no callback outlives the scene that asked. A load from the cache
// calls back at once.
class AssetBundleManager : public Singleton<AssetBundleManager> {
 public:
  // Objects by their file's name without its extension, in the order asked for.
  using SingleOutput = OrderedMap<std::string, AssetPtr>;
  using MultiOutput = OrderedMap<std::string, std::vector<AssetPtr>>;

  // An error text is empty on success.
  using DownloadCallback = std::function<void(const std::string& url, bool finished, float progress,
                                              const std::string& error)>;
  using SingleAbLoadCallback = std::function<void(const SingleOutput&, const std::string& error)>;
  using MultiAbLoadCallback = std::function<void(const MultiOutput&, const std::string& error)>;

  static void AddBundleInfo(const std::string& url, int version);
  // The picture of each archive below targetPath is also saved as a file, for LoadTexture.
  static void AddFileSaveTexturePath(std::string targetPath, std::string savePath);
  static void ClearBundleInfo();

  static bool IsLoadedCacahe(const std::string& url, int version);
  static void Download(std::string url, int version, DownloadCallback callback);

  // Paths that the catalogue lacks are skipped. The first failure ends the load, and the callback
  // gets what there is.
  static void LoadSingleAssetbundle(const std::string& url, SingleAbLoadCallback callback);
  static void LoadSingleAssetbundle(std::vector<std::string> urlList,
                                    SingleAbLoadCallback callback);
  // These give all objects of each archive: a sheet's picture, then its sprites.
  static void LoadMultiAssetbundle(const std::string& url, MultiAbLoadCallback callback);
  static void LoadMultiAssetbundle(std::vector<std::string> urlList, MultiAbLoadCallback callback);
  static void Cancel();

  // A picture below the data folder, such as "UnitPhotos/up1"; none when it is missing.
  static PicturePtr LoadTexture(const std::string& path);
  static void SaveTexture(const Picture& texture, const std::string& path, const std::string& name);

  static bool IsEnoughDiskSpace(int mb);
  static void SetCacheSpace(int mb);
  static std::string GetPlatformString() { return "/android/"; }
};

// The free space of the storage that holds the data folder.
struct DiskChecker {
  static std::int64_t GetDiskSpace();
};
