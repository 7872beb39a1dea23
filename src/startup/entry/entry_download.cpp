// SPDX-License-Identifier: GPL-3.0-or-later
// The loading chain's last step: the archives and the world map's paths.

#include "framework/catalogue/sc_comm_valuse.h"
#include "framework/catalogue/stage_state_master.h"
#include "framework/core/scene_manager.h"
#include "framework/dialogs/dialog_manager.h"
#include "network/records/master_records.h"
#include "network/shared/string_message.h"
#include "platform/engine/clog.h"
#include "platform/engine/template.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_progress_bar.h"
#include "rules/content/asset_bundle_function.h"
#include "startup/entry/entry_main.h"

namespace {

namespace Message = Define::StringMessage;

// Brings the archives up to date and then loads the world map's paths. RequestAssetbundleList
// collects the archives that the cache lacks and asks before fetching them; LoadAssetBundle and
// its callback then take turns, one archive at a time, until LoadWorldMapPath follows.
// abCompleteLoadCount_ is both the number of finished archives and the index of the next, so
// bundleInfoList_ must not change during the download. step_ stays at this step throughout, which
// lets a retry through NowStepProc start again from the list.
constexpr char kDownloadApi[] = "AssetbundleDownload";
constexpr char kWorldPath[] = "Assets/ABResource/Resources/AB/Prefab/WorldPath/world{}.prefab";
constexpr char kQuestion[] =
    "最近のゲームデータを\nダウンロードします。\n\nダウンロードサイズ\n{}MB\n\n"
    "※Wi - Fi環境でのダウンロードを\n推奨しています。";

// Archives whose picture is also saved as a file, and the folder that it goes to.
constexpr std::pair<const char*, const char*> kSavedPictures[] = {
    {"Assets/ABResource/Resources/AB/Texture/UnitBody", "UnitBody"},
    {"Assets/ABResource/Resources/AB/Texture/UnitPhotos", "UnitPhotos"},
    {"Assets/ABResource/Resources/AB/Texture/LeaderSkill/Icon", "LeaderSkill"},
};

}  // namespace

std::string EntryMain::MegabytesText(std::int64_t bytes) {
  constexpr std::int64_t kMegabyte = 1024 * 1024;
  // Multiplying before dividing keeps two decimals in whole numbers: 1572864 bytes give 150 and so
  // "1.5". 5000 bytes give 0, which is raised to 1 and reads "0.01".
  const std::int64_t hundredths = std::max<std::int64_t>(bytes * 100 / kMegabyte, 1);
  return fmt::format("{}", static_cast<double>(hundredths) / 100);
}

Task EntryMain::RequestAssetbundleList() {
  stepLabel_->SetText(Message::ENTRY_RESOURCE_DOWN);
  AssetBundleManager::ClearBundleInfo();
  for (const auto& [archives, folder] : kSavedPictures) {
    AssetBundleManager::AddFileSaveTexturePath(archives, folder);
  }
  // A retry runs this step again; entries left from the last run would be counted and fetched
  // twice.
  bundleInfoList_.clear();

  const auto answer = co_await NetworkProcesser::Request<APIAssetbundleAllRes>(
      APICommand::ASEETBUNDLE_ALL, APIAssetbundleAllReq{}, AssetBundleFunction::assetbundle_all,
      {.showLoading = false});
  // Without an answer nothing is downloaded and the chain stays at this step.
  if (!answer) co_return;

  std::int64_t totalSize = 0;
  for (const rows::Archive& archive : answer->field) {
    // Registered whether cached or not; only those missing from the cache join the download list
    // and its size.
    AssetBundleManager::AddBundleInfo(archive.path, archive.version);
    if (AssetBundleManager::IsLoadedCacahe(archive.path, archive.version)) continue;
    totalSize +=
        bundleInfoList_.emplace_back(archive.version, archive.path, archive.filesize).filesize_;
  }
  // With nothing to fetch there is nothing to ask. The empty list makes both counts 0, so
  // LoadAssetBundle goes straight on to the map's paths.
  if (totalSize <= 0) co_return StartDownload();
  DialogManager::Instance().AddDialog("DownLoadYesNo",
                                      fmt::format(kQuestion, MegabytesText(totalSize)),
                                      WhileAlive(&EntryMain::CallbackButtonCheck), Dialog::NO_MASK);
}

void EntryMain::CallbackButtonCheck(const std::string& buttonId) {
  if (buttonId == "Yes") StartDownload();
  if (buttonId == "No") SceneManager::Instance().LoadScene(Define::SceneIndex::TITLE_SCENE, false);
}

void EntryMain::StartDownload() {
  abCompleteLoadCount_ = 0;
  abTotalCount_ = static_cast<int>(bundleInfoList_.size());
  LoadAssetBundle();
}

void EntryMain::LoadAssetBundle() {
  // This ends the chain of downloads and also keeps at() within the list: with 3 archives the
  // indexes 0, 1 and 2 are used, and a count of 3 moves on.
  if (abCompleteLoadCount_ == abTotalCount_) return LoadWorldMapPath();
  const BundleInfo& bundle = bundleInfoList_.at(abCompleteLoadCount_);
  AssetBundleManager::Download(bundle.path_, bundle.version_,
                               WhileAlive(&EntryMain::OnLoadAssetBundleProcess));
}

void EntryMain::OnLoadAssetBundleProcess(const std::string&, bool finished, float,
                                         const std::string& error) {
  // Looked at before `finished`, so a failed archive is not counted whatever that flag says. The
  // retry asks for the list again, and archives cached by then are left out.
  if (!error.empty()) return OfferRetry(kDownloadApi, true);
  // Reports from within an archive are passed over; the bar moves only when one is complete.
  if (!finished) return;

  // The bar stands for the whole entry, not for the download alone: the loading chain has filled
  // its first half before the question is asked, so the bar is half full while the player decides
  // and reads about two thirds at 213 of 594 archives, while the label counts the archives.
  const float done = static_cast<float>(++abCompleteLoadCount_) / static_cast<float>(abTotalCount_);
  // The total is at least 1 here, since this callback belongs to a download that was started from
  // the list.
  entryProgress_->SetValue(std::lerp(kChainShare, 1.0f, done));
  stepLabel_->SetText(fmt::format("{} ( {}/{} ) ", Message::ENTRY_RESOURCE_DOWN,
                                  abCompleteLoadCount_, abTotalCount_));
  // Asks for the next archive only now that the count has moved on; before that it would fetch the
  // same one again.
  LoadAssetBundle();
}

void EntryMain::LoadWorldMapPath() {
  // Needed when nothing was downloaded, as the bar then still stands at the chain's half.
  entryProgress_->SetValue(1);
  stepLabel_->SetText(Message::ENTRY_READ_RESOURCE);
  std::vector<std::string> paths;
  // Areas count from 1: a last area of 3 asks for world1, world2 and world3. The limit comes from
  // the common values, which an earlier step must have stored.
  for (int area = 1; area <= ScCommValuse::Get().lastMapArea_; ++area) {
    paths.push_back(fmt::format(kWorldPath, area));
  }
  AssetBundleManager::LoadSingleAssetbundle(paths, WhileAlive(&EntryMain::LoadWorldPathComplete));
}

void EntryMain::LoadWorldPathComplete(const AssetBundleManager::SingleOutput& output,
                                      const std::string& error) {
  if (!error.empty()) {
    CLog::Error("LoadUnitPhotoResource Fail - Error : " + error);
    return OfferRetry(kDownloadApi, true);
  }
  std::vector<TemplatePtr> paths;
  // The paths keep the order of `output`. An asset that is no Template becomes a null entry and is
  // not left out.
  for (const auto& [name, asset] : output)
    paths.push_back(std::dynamic_pointer_cast<Template>(asset));
  StageStateMaster::SetMapPath(std::move(paths));
  // Called only once the paths are stored. This, and not FinishStep, ends the last step.
  ReadyToPlay();
}
