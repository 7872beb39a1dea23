// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/setting_asset.h"

// The music and the effects that are built into the game, by index.
class SoundSetting : public SettingAsset<SoundSetting> {
 public:
  static constexpr std::string_view kPath = "Setting/Sound";

  // None for an index outside the list.
  SoundPtr GetBgm(int index) const;
  SoundPtr GetEffect(int index) const;

  void Bind(Binder& bind) override;

 private:
  std::vector<SoundPtr> bgmList_;
  std::vector<SoundPtr> effectList_;
};
