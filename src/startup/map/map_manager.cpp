// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/map/map_manager.h"

#include "battle/stage/camera_controller.h"
#include "framework/catalogue/sc_comm_valuse.h"
#include "framework/core/scene_manager.h"
#include "framework/dialogs/network_error_dlg.h"
#include "platform/engine/binder.h"
#include "platform/engine/clog.h"
#include "platform/engine/game_time.h"
#include "platform/engine/picture.h"
#include "platform/engine/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/ui_texture.h"

namespace {

// Fetches the area pictures one after another, then lays them in a row and lifts the black cover.
// Start queues the area ids, and RequestProcessQueue, MapImageLoad and ContinueQueue then take
// turns until the queue is empty. An id leaves the queue only after its picture is stored, so a
// retry resumes at the one that failed. The row, the camera limits and the end of loading follow
// in that order.
constexpr char AREA_KEY_WORD[] = "area";
// Folder and file share one name, so area 3 is read from area3/area3.png under Map.
constexpr char kAreaPicture[] = "Assets/ABResource/Resources/AB/Sprite/Map/{0}{1}/{0}{1}.png";
constexpr char kLayer[] = "Background";
// A full cover of 1 is gone after a third of a second.
constexpr float kFadePerSecond = 3;

}  // namespace

void MapManager::Start() {
  for (int area = 1; area <= ScCommValuse::Get().lastMapArea_; ++area) listAreaId.push_back(area);
  LoadImageFromAssetbundle();
}

void MapManager::Update() {
  // The cover stays opaque until loading is complete, and nothing more is done once it has faded
  // out.
  if (!bMapLoadingCompelte || fadeValue_ <= 0) return;
  fadeValue_ = std::max(0.0f, fadeValue_ - kFadePerSecond * Time::Delta());
  blackImage_->SetAlpha(fadeValue_);
  blackImage_->SetEnabled(fadeValue_ > 0);
}

void MapManager::LoadImageFromAssetbundle() {
  loadAssetbundleQueue.assign(listAreaId.begin(), listAreaId.end());
  spriteSheetDic_.clear();
  RequestProcessQueue();
}

void MapManager::RequestProcessQueue() {
  if (loadAssetbundleQueue.empty()) return;
  AssetBundleManager::LoadSingleAssetbundle(
      fmt::format(kAreaPicture, AREA_KEY_WORD, loadAssetbundleQueue.front()),
      WhileAlive(&MapManager::MapImageLoad));
}

void MapManager::MapImageLoad(const AssetBundleManager::SingleOutput& output,
                              const std::string& error) {
  if (!error.empty()) {
    CLog::Error("Map Fail - Error : " + error);
    return OfferRetry();
  }
  const PicturePtr picture =
      output.empty() ? nullptr : std::dynamic_pointer_cast<Picture>(output.begin()->second);
  if (!picture) {
    CLog::Error("Error texture sprite map");
    return OfferRetry();
  }
  // With nothing queued there is no id to store the picture under, so such a reply is dropped.
  if (loadAssetbundleQueue.empty()) return;
  spriteDic_[loadAssetbundleQueue.front()] = Sprite::Whole(picture);
  ContinueQueue();
}

void MapManager::ContinueQueue() {
  loadAssetbundleQueue.pop_front();
  if (!loadAssetbundleQueue.empty()) return RequestProcessQueue();
  // Laying the areas sets sizeImage, which InitCameraLimits needs. The flag comes last because it
  // starts the fade.
  LoadAllAreas();
  InitCameraLimits();
  bMapLoadingCompelte = true;
}

// The cover stays without the pictures, so giving up leads to the title.
void MapManager::OfferRetry() {
  const Ref<NetworkErrorDlg> dialog = NetworkErrorDlg::Open();
  // Retrying asks again for the id at the front of the queue and keeps the pictures stored so far.
  dialog->SetRetryInfo(WhileAlive(&MapManager::RequestProcessQueue), AREA_KEY_WORD, false);
  dialog->onCancel = [] {
    SceneManager::PrepareReturnToTitle();
    SceneManager::Instance().LoadScene(Define::SceneIndex::TITLE_SCENE, false);
  };
}

void MapManager::LoadAllAreas() {
  for (const int areaId : listAreaId) LoadAreaStart(areaId);
}

// Places an area's centre at its id times the picture width: at width 8, area 1 lies at x 8 and
// area 3 at x 24. The same x goes into positionList, in order of id, for centring the camera.
// sizeImage keeps the size of the area laid last.
void MapManager::LoadAreaStart(int areaId) {
  const auto entry = spriteDic_.find(areaId);
  if (entry == spriteDic_.end()) {
    return CLog::Warning(fmt::format("sprite dic missing area {}", areaId));
  }
  sizeImage = PlacedSize(*entry->second);
  const float x = sizeImage.x * static_cast<float>(areaId);
  positionList.emplace_back(x, 0, kCameraZ);
  CreateImageArea(entry->second, fmt::format("Area{}", areaId), {x, 0, 0}, -1);
}

Ref<SceneObject> MapManager::CreateImageArea(SpritePtr sprite, std::string name, Vec3 position,
                                             int depth) {
  const Ref<SceneObject> area = SceneObject::Create(std::move(name), mapsGroup);
  area->SetLayer(kLayer);
  area->SetLocalPosition(position);
  // A depth scale of 1, not 0: drawing is flat and ignores it, and 1 is the value every other
  // object carries, so nothing that reads the scale meets a zero.
  area->SetLocalScale({upScaleSprite_, upScaleSprite_, 1});
  const Ref<SpriteRenderer> renderer = area->Add<SpriteRenderer>();
  renderer->sprite = std::move(sprite);
  renderer->SetSortingLayer(kLayer);
  renderer->sortingOrder = depth;
  return area;
}

// Sets the limits at the outer edges of the row. At width 8 with 3 areas, the left edge is 8 - 4 =
// 4 and the right edge 24 + 4 = 28, both from this object's own position. The sum relies on
// pictures of equal size, since half comes from the first and sizeImage from the last.
void MapManager::InitCameraLimits() {
  const Vec3 origin = Owner().Position();
  const Vec2 half = GetSizeFirstImage() / 2.0f;
  const float lastCentre = sizeImage.x * static_cast<float>(ScCommValuse::Get().lastMapArea_);
  cameraController->InitCameraMapStage(origin.x + sizeImage.x - half.x,
                                       origin.x + lastCentre + half.x, origin.y - half.y,
                                       origin.y + half.y, sizeImage);
}

Vec2 MapManager::GetSizeFirstImage() const {
  // The map is sorted by id, so begin() is the lowest area loaded; before any load the size is
  // zero.
  return spriteDic_.empty() ? Vec2(0) : PlacedSize(*spriteDic_.begin()->second);
}

Vec2 MapManager::PlacedSize(const Sprite& sprite) const {
  // Uses the scale that CreateImageArea gives the object, so that neighbouring pictures meet edge
  // to edge.
  return sprite.Bounds().Size() * upScaleSprite_;
}

void MapManager::Bind(Binder& bind) {
  BIND_FIELD(mapsGroup);
  BIND_FIELD(cameraController);
  BIND_FIELD(upScaleSprite_);
  BIND_FIELD(blackImage_);
}

REGISTER_COMPONENT(MapManager);
