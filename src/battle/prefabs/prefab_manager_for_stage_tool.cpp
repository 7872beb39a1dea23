// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/prefabs/prefab_manager_for_stage_tool.h"

#include "battle/prefabs/battle_asset_paths.h"
#include "platform/engine/binder.h"
#include "platform/engine/resources.h"

namespace {

using Paths = BattleAssetPaths;

// Loads battle assets from the built-in resources, mostly by way of the archives' catalogue paths.
// Such a path first loses its root folder and its extension, and then goes to the loader for its
// kind of asset. Templates of units, missiles and effects are cached by id, while the other
// getters that load ask the resources at each call.
std::string ResourceOf(const std::string& url) {
  return PrefabManagerForStageTool::MakeForLoadResourceUrl(url);
}

// The reference points at a map entry that the caller's operator[] has just found or created. A
// failed load leaves that entry none, so the next request tries again.
TemplatePtr LoadOnce(TemplatePtr& cached, const std::string& url) {
  if (!cached) cached = Resources().LoadTemplate(ResourceOf(url));
  return cached;
}

}  // namespace

std::string PrefabManagerForStageTool::MakeForLoadResourceUrl(std::string url) {
  // Expects the root at the start of the url, since its length is cut from the front.
  if (url.find(Paths::kRoot) != std::string::npos) url.erase(0, Paths::kRoot.size());

  const size_t slash = url.rfind('/');
  // Looks for the dot behind the last slash only, so that a dot in a folder's name does not cut
  // the path. "AB/Prefab/Units/unit_3.prefab" becomes "AB/Prefab/Units/unit_3". Without a slash
  // the search starts at 1, which keeps a name that begins with a dot. Without a dot the path
  // stays whole.
  const size_t searchFrom = slash == std::string::npos ? 1 : slash;
  return url.substr(0, url.find('.', searchFrom));
}

TemplatePtr PrefabManagerForStageTool::GetUnitPrefab(int id) {
  return LoadOnce(unitPrefabList[id], Paths::UnitPrefab(id));
}

TemplatePtr PrefabManagerForStageTool::GetMissilePrefab(int id) {
  return LoadOnce(missilePrefabList[id], Paths::MissilePrefab(id));
}

TemplatePtr PrefabManagerForStageTool::GetEffectPrefab(int id) {
  return LoadOnce(effectPrefabList[id], Paths::EffectPrefab(id));
}

TemplatePtr PrefabManagerForStageTool::GetGeneralPrefab(const std::string& name) const {
  return Resources().LoadTemplate("Prefabs/General/" + name);
}

TemplatePtr PrefabManagerForStageTool::GetStageBgMngPrefab() const {
  return Resources().LoadTemplate(ResourceOf(Paths::StagePrefab()));
}

PicturePtr PrefabManagerForStageTool::GetUnitPhoto(int id) const {
  return Resources().LoadPicture(ResourceOf(Paths::UnitPhoto(id)));
}

PicturePtr PrefabManagerForStageTool::GetLeaderSkillIcon(int id) const {
  return Resources().LoadPicture(ResourceOf(Paths::LeaderSkillIcon(id)));
}

PicturePtr PrefabManagerForStageTool::GetLeaderSkillCutin(int id) const {
  return Resources().LoadPicture(ResourceOf(Paths::LeaderSkillCutin(id)));
}

PicturePtr PrefabManagerForStageTool::GetLeaderSkillText(int id) const {
  return Resources().LoadPicture(ResourceOf(Paths::LeaderSkillText(id)));
}

std::vector<SpritePtr> PrefabManagerForStageTool::GetStageSpriteSheet(int stageBgindex) const {
  return Resources().LoadSprites(ResourceOf(Paths::StageSheet(stageBgindex)));
}

std::vector<SpritePtr> PrefabManagerForStageTool::GetBallTowerSprite() const {
  return Resources().LoadSprites("Tower/crystalBall");
}

std::vector<SpritePtr> PrefabManagerForStageTool::GetSkillIconSprite() const {
  return Resources().LoadSprites(ResourceOf(Paths::SkillIconSheet()));
}

SoundPtr PrefabManagerForStageTool::GetAudioClicp(int unitIndex,
                                                  UnitSoundPlayer::ActionID action) const {
  // The file name comes from UnitSoundPlayer, as it does for the archives, so both ways ask for
  // the same sound.
  return Resources().LoadSound(
      ResourceOf(Paths::UnitSound(UnitSoundPlayer::GetAudioFileName(unitIndex, action))));
}

SoundPtr PrefabManagerForStageTool::GetLeaderSkillAudioClip(int id) const {
  return Resources().LoadSound(ResourceOf(Paths::LeaderSkillSound(id)));
}

void PrefabManagerForStageTool::Bind(Binder& bind) {
  BIND_OPTIONAL(shadowPrefab);
  BIND_OPTIONAL(tornadoPrefab);
}

REGISTER_COMPONENT(PrefabManagerForStageTool);
