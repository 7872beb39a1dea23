// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/asset.h"
#include "platform/engine/component.h"

class UILabel;
class UITexture;

// What every row of the friend screen shows: a player's photo, name and level.
class PlayerRow : public Component {
 public:
  void Bind(Binder& bind) override;

 protected:
  void ShowPlayer(const std::string& name, int level);
  void ShowPhoto(PicturePtr photo);

 private:
  Ref<UILabel> nameLabel_;
  Ref<UILabel> lvLabel_;
  Ref<UITexture> profileTexture_;
};
