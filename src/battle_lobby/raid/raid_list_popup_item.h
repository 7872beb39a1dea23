// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "network/records/raid_records.h"
#include "network/shared/scene_index.h"
#include "platform/engine/component.h"

// Declares the list row that the raid dialogs create from a template. The owner calls either
// InitItem or InitResultItem once the row exists; the bound widgets are then filled from the raid,
// and the click handlers use the copy kept here.
class CharacterIconHelper;
class UILabel;
class UIProgressBar;

// One raid in a list, with the ways into its battle and to its screen.
class RaidListPopupItem : public Component {
 public:
  void InitItem(const rows::Raid& raid);
  void InitResultItem(const rows::Raid& raid);
  void OnJoinButtonClick();
  void OnRaidDetailButtonClick();
  void Bind(Binder& bind) override;

 private:
  void Update() override;
  void ShowRaid(const rows::Raid& raid);
  void ShowFinder();
  void HideTime();
  Task RequestRaidRecord();
  void MoveTo(Define::SceneIndex scene);

  // A copy, since the list it came from is gone when a button is pressed or the record request is
  // answered.
  rows::Raid raidData_;
  Ref<UIProgressBar> raidbossHpguagebar_;
  Ref<UILabel> remainTime_;
  Ref<CharacterIconHelper> iconHelper_;
  Ref<SceneObject> lockObject_;
  Ref<UILabel> raidBossNameLabel_;
  Ref<UILabel> raidBossHpLabel_;
  Ref<UILabel> raidBossLevelLabel_;
  Ref<UILabel> discoverNameLabel_;
  Ref<UILabel> discoverLevelLabel_;
  Ref<CharacterIconHelper> discoverTexture_;
  Ref<SceneObject> markTimeOver_;
  Ref<SceneObject> markBossClear_;
  // Shown when no score of the player is found for this raid.
  Ref<SceneObject> challengeButton;
  Ref<SceneObject> challengingButton;  // once the player has attacked this boss
  Ref<SceneObject> resultButton;
  Ref<SceneObject> challengeBackground;
  Ref<SceneObject> gameoverBackground;
  // Seconds left, lowered in each Update and held at zero when they run out.
  float raidRemainTime = 0;
  Ref<SceneObject> staticTimeLabel;
};
