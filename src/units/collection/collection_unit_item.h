// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/component.h"

class CharacterIconHelper;
class RareGradeObject;
class UILabel;
class UISprite;
class UITexture;

// A unit of the centred collection in large, grey until it has been obtained.
class CollectionUnitItem : public Component {
 public:
  void InitItem(int unitId, bool bInventory);
  void OnUnitClick();
  void Bind(Binder& bind) override;

 private:
  Ref<UILabel> nameLabel_;
  Ref<CharacterIconHelper> iconHelper_;
  Ref<RareGradeObject> rareGradeOb_;
  Ref<UISprite> charaBox_;
  bool ownedUnit_ = false;
  int unitId_ = 0;
};

// A unit's face on a collection's page, with the child "getmark" once it has been obtained.
class CollectionUnitItemSmall : public Component {
 public:
  void InitItem(int unitId);
  void Bind(Binder& bind) override;

 private:
  Ref<UITexture> unitTexture_;
};
