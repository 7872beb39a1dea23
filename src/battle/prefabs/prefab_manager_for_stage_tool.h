// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>

#include "battle/effects/unit_sound_player.h"

// Loads the battle's assets from the built-in resources instead of the archives, for the
// level-design tool. The battle itself uses only the sheet of skill icons.
class PrefabManagerForStageTool : public Singleton<PrefabManagerForStageTool> {
 public:
  // The resource path for an archive's catalogue path.
  static std::string MakeForLoadResourceUrl(std::string url);

  TemplatePtr GetUnitPrefab(int id);
  TemplatePtr GetMissilePrefab(int id);
  TemplatePtr GetEffectPrefab(int id);
  TemplatePtr GetGeneralPrefab(const std::string& name) const;
  TemplatePtr GetStageBgMngPrefab() const;
  TemplatePtr GetShadowPrefab() const { return shadowPrefab; }

  PicturePtr GetUnitPhoto(int id) const;
  PicturePtr GetLeaderSkillIcon(int id) const;
  PicturePtr GetLeaderSkillCutin(int id) const;
  PicturePtr GetLeaderSkillText(int id) const;

  std::vector<SpritePtr> GetStageSpriteSheet(int stageBgindex) const;
  std::vector<SpritePtr> GetBallTowerSprite() const;
  std::vector<SpritePtr> GetSkillIconSprite() const;

  SoundPtr GetAudioClicp(int unitIndex, UnitSoundPlayer::ActionID action) const;
  SoundPtr GetLeaderSkillAudioClip(int id) const;

  void Bind(Binder& bind) override;

  TemplatePtr tornadoPrefab;

 private:
  void OnAwake() override { Owner().KeepAcrossScenes(); }

  TemplatePtr shadowPrefab;
  std::map<int, TemplatePtr> unitPrefabList;
  std::map<int, TemplatePtr> missilePrefabList;
  std::map<int, TemplatePtr> effectPrefabList;
};
