// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "battle/effects/background_extension.h"
#include "battle/stage/color_background.h"
#include "platform/engine/component.h"

class SpriteRenderer;

// Builds the lane's backdrop from the stage's sheet: ground tiles, random decorations on each, and
// a filling above and below. It gives the camera its limits.
class BackgroundManager : public Component {
 public:
  void CreateBackground(int stageSize);
  float GetBackgroundWidthSize() const { return backgroundWidthSize; }

  void ChangeColorBackground(Color newColor);
  void ChangeAlphaBackground(float alphaValue);
  Color GetOriginalColor() const;
  static float GetRandomX(float max_X);

  void Bind(Binder& bind) override;

 private:
  void InitBackground(int stageSize);
  void PrepareExtension(Area_Background area);
  void CountLayers();
  void CreateCompleteBackground();
  void CreateTile(int index);
  void Decorate(int layer, Vec2 tilePosition);
  int NextSky();
  int RandomObject(int layer) const;
  void CreateSpriteBackground(const std::string& name, Vec2 position, int depth);
  void CreateBackgroundExtension(int tileIndex, Vec2 tilePosition, Area_Background area);
  SpriteRenderer& AddPicture(std::string name, SpritePtr sprite, Vec2 position);
  int CalculateHeightExtensionBackground() const;
  void FillBackground(Area_Background area);

  int IndexInSheet(const std::string& name) const;
  const Sprite& Ground() const;
  Vec2 TileSize() const;
  int TileCount() const;
  bool IsColored(Area_Background area) const;
  SpriteRenderer& Block(Area_Background area) const;
  std::vector<Ref<SpriteRenderer>> Renderers() const;

  std::vector<BackgroundExtension> backgroundsInfo;
  Ref<SpriteRenderer> top;
  Ref<SpriteRenderer> bottom;
  std::vector<int> previousBackgrounsIds;  // each layer's decoration on the last tile, or 0
  std::vector<SpritePtr> spriteSheet_;
  std::vector<int> numElements;  // the sprites of each layer
  float backgroundWidthSize = 0;
  PicturePtr extensionBackgroundTop;
  PicturePtr extensionBackgroundBottom;
  BackgroundExtension backgroundExtension;
  int indexSky = 0;
  int stageSize_ = 0;
};
