// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/prefabs/battle_asset_paths.h"

#include "platform/text/format.h"

namespace {

// Builds the catalogue paths of the battle's archives by putting an id, a type or a name into a
// fixed pattern below the root folder and "AB/". The public methods pass their patterns through
// one helper, so unit 3 gives "Assets/ABResource/Resources/AB/Prefab/Units/unit_3.prefab". Nothing
// is checked here: an id without an archive still gives a path, and only the load can tell. The
// loaded assets are later looked up by file name, so a pattern such as "unit_{0}" has to agree
// with the prefix used there.
std::string BelowArchives(const std::string& path) {
  return std::string(BattleAssetPaths::kRoot) + "AB/" + path;
}

}  // namespace

std::string BattleAssetPaths::UnitPrefab(int id) {
  return BelowArchives(FormatText("Prefab/Units/unit_{0}.prefab", id));
}

std::string BattleAssetPaths::MissilePrefab(int id) {
  return BelowArchives(FormatText("Prefab/Missile/missile_{0}.prefab", id));
}

std::string BattleAssetPaths::EffectPrefab(int id) {
  return BelowArchives(FormatText("Prefab/Effect/effect_{0}.prefab", id));
}

std::string BattleAssetPaths::StagePrefab() {
  return BelowArchives("Prefab/Etc/stage.prefab");
}

std::string BattleAssetPaths::StageSheet(int index) {
  // The index names both the folder and the file: 2 gives "Sprite/Stage/stage2/stage2.png".
  return BelowArchives(FormatText("Sprite/Stage/stage{0}/stage{0}.png", index));
}

std::string BattleAssetPaths::UnitPhoto(int id) {
  return BelowArchives(FormatText("Texture/UnitPhotos/up{0}.png", id));
}

std::string BattleAssetPaths::UnitSound(const std::string& name) {
  return BelowArchives(FormatText("Sound/Unit/{0}.wav", name));
}

std::string BattleAssetPaths::SkillIconSheet() {
  return BelowArchives("Sprite/Icons/icons.png");
}

std::string BattleAssetPaths::LeaderSkillIcon(int type) {
  return BelowArchives(FormatText("Texture/LeaderSkill/Icon/ls{0}.png", type));
}

std::string BattleAssetPaths::LeaderSkillCutin(int type) {
  return BelowArchives(FormatText("Texture/LeaderSkill/Cutin/ls_cutin_{0}.png", type));
}

std::string BattleAssetPaths::LeaderSkillText(int type) {
  return BelowArchives(FormatText("Texture/LeaderSkill/Text/ls_text_{0}.png", type));
}

std::string BattleAssetPaths::LeaderSkillSound(int type) {
  return BelowArchives(FormatText("Sound/LeaderSkill/ls_sound_{0}.wav", type));
}
