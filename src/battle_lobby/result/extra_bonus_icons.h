// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "network/records/reward.h"
#include "platform/engine/component.h"

class CharacterIconHelper;
class UILabel;
class UISprite;

// A grid with one icon for each kind of extra bonus. The result screen has a small and a large one.
class ExtraBonusIcons : public Component {
 public:
  void Show(const std::vector<NetworkCommClass::Reward>& bonuses);
  void Bind(Binder& bind) override;

 private:
  Ref<SceneObject> noBonus_;
  Ref<SceneObject> rewardCoin_;
  Ref<UILabel> rewardCoinCount_;
  Ref<UISprite> rewardItem_;
  Ref<CharacterIconHelper> rewardUnitTexture;
};
