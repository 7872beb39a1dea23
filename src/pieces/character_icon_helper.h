// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/asset.h"
#include "platform/engine/component.h"

class SpriteRenderer;
class UITexture;

// Puts a unit's picture into the texture widget of its object. A missing picture leaves it empty.
class CharacterIconHelper : public Component {
 public:
  // At 0.8 of the picture's size, or with bFitWidgetSize shrunk into the widget as it was laid out.
  void SetBodyTexture(int unitId);
  void SetBodyTexture(PicturePtr tex);
  void SetTextureFitWidget(Ref<SpriteRenderer> renderer);
  // These keep the widget's size.
  void SetProfileTexture(int unitId);
  void SetProfileTextureRoundCorner(int unitId);
  // At the picture's own size; without a body picture, the sprite of the unit's battle figure.
  void SetTexture(int unitId);
  void SetTexture(PicturePtr tex);
  void SetTexture(Ref<SpriteRenderer> renderer, float upScale);
  void SetEmpty();

  UITexture& Widget();
  void Bind(Binder& bind) override;

  float scaleRate = 0.5f;
  bool bFitWidgetSize = false;

 private:
  void OnDestroy() override;
  void Show(PicturePtr tex);

  Ref<UITexture> uiTexture;
  std::optional<Vec2> originalSize_;
};
