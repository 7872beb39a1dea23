// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/services/asset_bundle_manager.h"
#include "framework/catalogue/sc_comm_valuse.h"

#include "network/client/network_setting.h"
#include "network/shared/define.h"
#include "platform/device/device_info.h"
#include "platform/engine/archive.h"
#include "platform/engine/clog.h"
#include "platform/engine/game_time.h"
#include "platform/engine/picture.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/web/cached_download.h"

namespace {

// Downloads archives through a cache and hands their objects to callbacks. The catalogue holds the
// version of each known path and the rules for saving pictures. Download runs OnDownload, which
// takes its version from the caller and may save the archive's picture as a file. The loading
// methods run OnLoad, which takes versions from the catalogue, so AddBundleInfo has to come first.
// Both tasks get their bytes from Fetch and turn the error text that it throws into the callback's
// last argument.
constexpr std::int64_t kBytesPerMegabyte = 1 << 20;

struct SaveFileTextureInfo {
  // Matched as a piece of text anywhere in the archive's path, not as a whole path.
  std::string targetPath_;
  std::string savePath_;
};

struct ArchiveCatalogue {
  std::map<std::string, int> assetBundleList_;  // versions by path
  std::vector<SaveFileTextureInfo> saveFileTextureInfo_;
};

ArchiveCatalogue& Catalogue() {
  return PerRun<ArchiveCatalogue>();
}

// Strips every extension, not just the last: "a/logo.png.ab" becomes "a/logo".
std::filesystem::path WithoutExtensions(std::filesystem::path path) {
  while (path.has_extension()) path.replace_extension();
  return path;
}

// None for a path that is neither ours nor an http(s) address, or that tries to climb.
std::optional<std::string> AddressOf(const std::string& url) {
  // Tested before the scheme, so it also applies to full addresses, and to two dots inside a file
  // name.
  if (url.find("..") != url.npos) return std::nullopt;
  if (url.starts_with("http://") || url.starts_with("https://")) return url;
  if (!url.starts_with("Assets")) return std::nullopt;
  // The path begins with "Assets" and is therefore relative, so it is appended. An absolute path
  // would replace everything to its left.
  return std::filesystem::path(ScCommValuse::Get().baseUrl) /
         Define::ResourcePath::REMOTE_ASSETBUNDLE_PATH / "android" / WithoutExtensions(url);
}

// How each load names its address in the log; a download of another address writes no line.
struct LoadLog {
  std::string_view addressLine;
  bool namesVersion = false;
};
constexpr LoadLog kDownloadLog{"ABDebug download url "};
constexpr LoadLog kSingleLoadLog{"ABDebug download url", true};
constexpr LoadLog kMultiLoadLog{"ABDebug OnLoadMultiAssetbundle download url "};

// The folder and name under which the archive's picture is saved, if a rule says that it is. With
// an address, each rule tried is logged.
std::optional<std::pair<std::string, std::string>> SavedPictureOf(
    const std::string& url, std::optional<std::string_view> address = std::nullopt) {
  // The first rule that matches wins, so the order in which rules were added matters.
  for (const auto& [targetPath, savePath] : Catalogue().saveFileTextureInfo_) {
    if (address) CLog::Log(fmt::format("ABDebug check save texture {} {}", *address, targetPath));
    if (url.find(targetPath) == url.npos) continue;
    // For the save path "tex" and the archive "Assets/ui/logo.png", the result is "tex/" and
    // "logo.png". The slash is needed because SaveTexture joins the two as plain text.
    return std::pair(savePath + "/", std::filesystem::path(url).filename().string());
  }
  return std::nullopt;
}

// The archive's bytes and its address. Throws the error text.
TaskOf<std::pair<std::string, std::string>> Fetch(std::string url, int version, LoadLog log,
                                                  std::function<void(float)> onProgress) {
  const std::optional<std::string> address = AddressOf(url);
  if (!address) throw std::runtime_error("the address is not allowed");
  if (url.starts_with("Assets")) CLog::Log(fmt::format("{}{}", log.addressLine, *address));

  // The catalogue path is the cache's key, so the test and the download find the same entry.
  CachedDownload download(*address, url, version);
  // Set once, so the limit applies to the whole download and not to the time since the last
  // progress.
  const double start = Time::RealNow();
  while (!download.IsDone()) {
    if (onProgress) onProgress(download.Progress());
    if (NetworkSetting::Instance()->IsTimedOut(start)) throw std::runtime_error("timeout");
    // Gives the engine a frame between two polls. Without it the loop would block the game until
    // the download ended.
    co_await NextFrame();
  }
  if (!download.Error().empty()) throw std::runtime_error(download.Error());
  co_return std::pair(download.Bytes(), *address);
}

void SavePicture(const std::string& url, const std::string& address, const std::string& archive) {
  const auto place = SavedPictureOf(url, address);
  if (!place) return;
  // The archive is opened only when a rule matches, and a main object that is not a picture saves
  // nothing.
  if (const auto picture = std::dynamic_pointer_cast<Picture>(Archive::Open(archive).Main())) {
    AssetBundleManager::SaveTexture(*picture, place->first, place->second);
  }
}

// The arguments are taken by value because the task goes on after its caller has returned.
Task OnDownload(std::string url, int version, AssetBundleManager::DownloadCallback callback) {
  std::string error;
  try {
    const auto report = [&](float progress) { callback(url, false, progress, ""); };
    const auto [archive, address] = co_await Fetch(url, version, kDownloadLog, report);
    // Inside the try, so a runtime error while saving the picture is also reported as a failed
    // download.
    SavePicture(url, address, archive);
  } catch (const std::runtime_error& failure) {
    error = failure.what();
  }
  // The one call with true, made after success and failure alike. The progress is 1 in both cases,
  // so only the error text tells them apart.
  callback(url, true, 1, error);
}

Task OnLoad(std::vector<std::string> urlList, LoadLog log,
            AssetBundleManager::MultiAbLoadCallback callback) {
  AssetBundleManager::MultiOutput output;
  std::string error;
  for (const std::string& url : urlList) {
    const auto entry = Catalogue().assetBundleList_.find(url);
    // A path that is not in the catalogue is passed over without an error, so the caller may find
    // its name absent from the output.
    if (entry == Catalogue().assetBundleList_.end()) continue;
    if (log.namesVersion) CLog::Log(fmt::format("ABDebug url {} version {}", url, entry->second));
    try {
      const Archive archive = Archive::Open((co_await Fetch(url, entry->second, log, {})).first);
      const std::string name = std::filesystem::path(url).stem();
      // Only the file name without its last extension is the key. "Assets/a/icon.ab" and
      // "Assets/b/icon.ab" both give "icon", and the first one loaded is kept.
      if (!output.contains(name)) output[name] = archive.objects;
    } catch (const std::runtime_error& failure) {
      error = failure.what();
      // The first failure ends the whole list. Archives loaded before it are still handed over,
      // together with the error.
      break;
    }
  }
  callback(output, error);
}

}  // namespace

void AssetBundleManager::AddBundleInfo(const std::string& url, int version) {
  // A path added again keeps its first version. To change it, the catalogue has to be cleared
  // first.
  if (!Catalogue().assetBundleList_.emplace(url, version).second) {
    CLog::Warning("AddBundleInfo : Have Same Url");
  }
}

void AssetBundleManager::AddFileSaveTexturePath(std::string targetPath, std::string savePath) {
  Catalogue().saveFileTextureInfo_.push_back({std::move(targetPath), std::move(savePath)});
}

void AssetBundleManager::ClearBundleInfo() {
  // Drops the picture rules as well as the versions, so both have to be added again.
  Catalogue() = {};
}

bool AssetBundleManager::IsLoadedCacahe(const std::string& url, int version) {
  const auto saved = SavedPictureOf(url);
  // Where a rule asks for a saved picture, that must be readable too. A cached archive alone is
  // then not enough, and the cache is not even read if the picture is missing.
  return (!saved || LoadTexture(saved->first + saved->second)) && ArchiveCache::Read(url, version);
}

void AssetBundleManager::Download(std::string url, int version, DownloadCallback callback) {
  Instance().StartTask(OnDownload(std::move(url), version, std::move(callback)));
}

void AssetBundleManager::LoadSingleAssetbundle(const std::string& url,
                                               SingleAbLoadCallback callback) {
  CLog::Log("ABDebug LoadSingleAssetbundle " + url);
  LoadSingleAssetbundle(std::vector{url}, std::move(callback));
}

void AssetBundleManager::LoadSingleAssetbundle(std::vector<std::string> urlList,
                                               SingleAbLoadCallback callback) {
  // Reduces each archive to its first object, so that single loads can share OnLoad with multiple
  // ones.
  const auto keepMainObjects = [callback](const MultiOutput& all, const std::string& error) {
    SingleOutput output;
    for (const auto& [name, objects] : all) output[name] = objects.front();
    callback(output, error);
  };
  Instance().StartTask(OnLoad(std::move(urlList), kSingleLoadLog, keepMainObjects));
}

void AssetBundleManager::LoadMultiAssetbundle(const std::string& url,
                                              MultiAbLoadCallback callback) {
  LoadMultiAssetbundle(std::vector{url}, std::move(callback));
}

void AssetBundleManager::LoadMultiAssetbundle(std::vector<std::string> urlList,
                                              MultiAbLoadCallback callback) {
  CLog::Log("ABDebug OnLoadMultiAssetbundle");
  Instance().StartTask(OnLoad(std::move(urlList), kMultiLoadLog, std::move(callback)));
}

void AssetBundleManager::Cancel() {
  // Downloads and loads are all started on the one instance, so this stops both kinds.
  Instance().StopAllTasks();
}

PicturePtr AssetBundleManager::LoadTexture(const std::string& path) {
  std::filesystem::path file = CacheFolder() / path;
  // "icon.ab" and "icon" both become "icon.png", while "icon.png" stays as it is.
  if (file.extension().string().find("png") == std::string::npos) file.replace_extension(".png");
  std::optional<std::string> bytes = ReadFile(file);
  // A file that can't be read gives null, which IsLoadedCacahe takes as not loaded.
  return bytes ? Picture::FromPng(std::move(*bytes)) : nullptr;
}

void AssetBundleManager::SaveTexture(const Picture& texture, const std::string& path,
                                     const std::string& name) {
  const std::filesystem::path file = CacheFolder() / (path + name);
  ReplaceCachedFile(CacheFolder(), file, texture.ToPng());
  CLog::Log("ABDebug file write " + file.string());
}

bool AssetBundleManager::IsEnoughDiskSpace(int mb) {
  // The division rounds down: 1.9 megabytes free count as 1 and are not enough for 2.
  return DiskChecker::GetDiskSpace() / kBytesPerMegabyte >= mb;
}

void AssetBundleManager::SetCacheSpace(int mb) {
  // The constant is 64 bits wide, so the product is too. 4096 megabytes give 4294967296 bytes,
  // which a 32-bit int could not hold.
  ArchiveCache::SetMaximumBytes(mb * kBytesPerMegabyte);
}

std::int64_t DiskChecker::GetDiskSpace() {
  return device::FreeBytes();
}
