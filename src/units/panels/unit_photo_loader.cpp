// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/panels/unit_photo_loader.h"

#include "framework/services/image_effecter.h"
#include "platform/engine/clog.h"
#include "platform/engine/resources.h"
#include "platform/ui/ui_texture.h"
#include "platform/ui/ui_tween.h"

namespace {

// The length in seconds of one full turn of the waiting spin.
constexpr float kSecondsPerTurn = 1;

std::string TexturePath(std::string_view stem, int number) {
  return fmt::format("Assets/ABResource/Resources/AB/Texture/{}{}.png", stem, number);
}

// Finds a loaded picture by stem and number, without folder or extension: the file
// "UnitPhotos/up12.png" is looked up as "up12". The result is null both when the entry is missing
// and when it is not a Picture, so callers have one case to check.
PicturePtr Named(const AssetBundleManager::SingleOutput& output, std::string_view stem,
                 int number) {
  const auto entry = output.find(fmt::format("{}{}", stem, number));
  return entry == output.end() ? nullptr : std::dynamic_pointer_cast<Picture>(entry->second);
}

}  // namespace

// Once a picture has been shown, enabling the object again must not set it spinning, hence the
// test of the flag that Show sets.
void UnitPhotoLoader::OnEnable() {
  if (bCompleteLoading_) return;
  PlayTween<TweenRotation>(Owner(), 0, -360, kSecondsPerTurn)->style = TweenStyle::loop;
}

// The completion handler receives only the output and an error, so it takes the ids and the
// rounding from these fields. They must be set before the request goes out.
void UnitPhotoLoader::LoadFace(int unitId, bool bRounding, int bgId) {
  unitId_ = unitId;
  bRounding_ = bRounding;
  bgId_ = bgId;
  std::vector<std::string> paths{TexturePath("UnitPhotos/up", unitId)};
  if (bgId > 0) paths.push_back(TexturePath("UnitPhotosBG/rare", bgId));
  AssetBundleManager::LoadSingleAssetbundle(paths,
                                            WhileAlive(&UnitPhotoLoader::LoadUnitFaceComplete));
}

void UnitPhotoLoader::LoadBody(int unitId) {
  unitId_ = unitId;
  AssetBundleManager::LoadSingleAssetbundle(TexturePath("UnitBody/ub", unitId),
                                            WhileAlive(&UnitPhotoLoader::LoadUnitBodyComplete));
}

void UnitPhotoLoader::LoadUnitFaceComplete(const Output& output, const std::string& error) {
  // On an error Show is not reached: the object goes on spinning and still counts as loading.
  if (!error.empty()) return CLog::Log("LoadUnitFaceComplete Fail - Error : " + error);
  PicturePtr face = Named(output, "up", unitId_);
  const PicturePtr background = Named(output, "rare", bgId_);
  // The background is merged in before the corners are stamped, so that the rounding cuts the
  // finished picture and not just the face.
  if (face && background) face = ImageEffecter::MergeTexture(*background, *face);
  if (face && bRounding_) {
    face = ImageEffecter::AlphaStamp(*face, *Resources().LoadPicture("Texture/roundCorner"));
  }
  Show(face);
}

void UnitPhotoLoader::LoadUnitBodyComplete(const Output& output, const std::string& error) {
  if (!error.empty()) return CLog::Log("LoadUnitBodyComplete Fail - Error : " + error);
  Show(Named(output, "ub", unitId_));
}

// Both loads end here. A null picture, from an entry that was not found, still stops the spin and
// completes the loading.
void UnitPhotoLoader::Show(PicturePtr picture) {
  Get<UITexture>()->picture = std::move(picture);
  if (const auto spinner = Get<TweenRotation>()) spinner->SetEnabled(false);
  // The tween stops at whatever angle it had reached, so the object is turned upright again.
  Owner().SetRotation(0);
  bCompleteLoading_ = true;
}

REGISTER_COMPONENT(UnitPhotoLoader);
