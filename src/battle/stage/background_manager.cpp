// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/stage/background_manager.h"

#include "battle/prefabs/battle_assets.h"
#include "battle/stage/camera_controller.h"
#include "battle/waves/enemies_spawn_info.h"
#include "battle/waves/enemies_spawn_manager.h"
#include "pieces/sprite_methods.h"
#include "platform/engine/random.h"
#include "platform/engine/sprite.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"

namespace {

using enum Area_Background;

// Builds a stage's scenery as a row of tiles from one sprite sheet. CreateBackground picks the
// record and the sheet, prepares what lies above and below the ground, counts the sheet's layers
// and then lays the tiles; the steps build on one another, as tile sizes come from the ground
// sprite and decorations from the layer counts. Above and below, an area gets either strips made
// from the ground picture or a single block of colour, as the record says. The colour methods work
// on the finished pictures.
constexpr char kGroundName[] = "layer0";
constexpr char kLayer[] = "Background";
constexpr int kSkyLayer = 1;
constexpr int kMinTiles = 8;
constexpr float kUpScale = 1.25f;
constexpr float kTileOverlap = 0.0157f;
constexpr float kStripOverlap = 0.025f;
constexpr float kBlockOverlap = 0.25f;
constexpr float kBlockWidth = 0.3222f;
constexpr float kWidthPerFillHeight = 3.4f;
constexpr Vec3 kDrop{0, -0.5f, 0};
constexpr int kDefaultChance = 50;

std::string LayerName(int layer) {
  return "layer" + std::to_string(layer);
}

}  // namespace

void BackgroundManager::CreateBackground(int stageSize) {
  InitBackground(stageSize);
  // Without a ground sprite the stage stays empty: the tile size is taken from that sprite, and
  // Ground() would look up a negative index.
  if (IndexInSheet(kGroundName) < 0) return;
  PrepareExtension(TOP);
  PrepareExtension(BOTTOM);
  CountLayers();
  previousBackgrounsIds.assign(numElements.size(), 0);
  std::vector<int>& chances = backgroundExtension.percentageAppearenceObject;
  // Decorate reads one chance per layer above the ground, so a short list is filled up with 50.
  // backgroundExtension is a copy, and the record in backgroundsInfo keeps its own list.
  if (chances.size() < numElements.size()) chances.resize(numElements.size(), kDefaultChance);
  CreateCompleteBackground();
  // The colours are read. Drawn smaller than it is, the sheet is decoded again at that size.
  Ground().picture->DropDecodedPixels();
}

void BackgroundManager::InitBackground(int stageSize) {
  indexSky = 0;
  Owner().DestroyChildren();
  stageSize_ = std::max(0, stageSize);
  const std::shared_ptr<EnemiesSpawnInfo>& waves = EnemiesSpawnManager::Instance().enemiesSpawnInfo;
  const int index = waves ? waves->backgroundIndex_ : 0;
  // Indices outside the list fall back to the first record: with 5 records, both 7 and -1 give 0.
  // The list must hold at least one.
  backgroundExtension =
      backgroundsInfo.at(index > 0 && index < std::ssize(backgroundsInfo) ? index : 0);
  spriteSheet_ = BattleAssets::Loaded().stageBgImage_;
}

void BackgroundManager::PrepareExtension(Area_Background area) {
  Block(area).Owner().SetActive(IsColored(area));
  if (IsColored(area)) return;
  const int rows = area == TOP ? backgroundExtension.pixelsTop : backgroundExtension.pixelsBottom;
  (area == TOP ? extensionBackgroundTop : extensionBackgroundBottom) =
      ColorBackground::CreateExtensionBackground(Ground(), rows, area,
                                                 CalculateHeightExtensionBackground());
}

int BackgroundManager::CalculateHeightExtensionBackground() const {
  const float height = TileSize().x / kWidthPerFillHeight * static_cast<float>(TileCount());
  return static_cast<int>(Camera::Main()->WorldToScreenPoint({0, height}).y);
}

void BackgroundManager::CountLayers() {
  numElements.clear();
  while (true) {
    const std::string name = LayerName(static_cast<int>(numElements.size()));
    const auto count = std::ranges::count_if(spriteSheet_, [&](const SpritePtr& sprite) {
      return sprite->name.find(name) != std::string::npos;
    });
    // The first missing number ends the count: layer0, layer1 and layer3 make two layers. Within a
    // layer, the count serves as the highest number, so its sprites must be numbered from 1
    // without gaps.
    if (count == 0) return;
    numElements.push_back(static_cast<int>(count));
  }
}

void BackgroundManager::CreateCompleteBackground() {
  for (int index = 0; index < TileCount(); ++index) CreateTile(index);
  const auto count = static_cast<float>(TileCount());
  // 8 tiles of width 4 give 7.5 * 4 - 8 * 0.0157, about 29.87, as the width handed to the camera.
  backgroundWidthSize = (count - 0.5f) * TileSize().x - kTileOverlap * count;
  CameraController::OfScene().InitCamera(0, backgroundWidthSize);
  for (const Area_Background area : {TOP, BOTTOM}) {
    if (IsColored(area)) FillBackground(area);
  }
  SceneObject& stage = *Owner().Parent();
  stage.SetPosition(stage.Position() + kDrop);
}

void BackgroundManager::CreateTile(int index) {
  constexpr float kHundredths = 100;
  const auto k = static_cast<float>(index);
  // Rounding shifts a tile by at most 0.005, so the spacing of two neighbours grows by at most
  // 0.01. The overlap of 0.0157 is larger and leaves no gap.
  const float x = std::nearbyint(TileSize().x * k * kHundredths) / kHundredths - kTileOverlap * k;
  const Vec2 position{x, -TileSize().y / 2};
  CreateSpriteBackground(kGroundName, position, 0);
  for (const Area_Background area : {TOP, BOTTOM}) {
    if (!IsColored(area)) CreateBackgroundExtension(index, position, area);
  }
  for (int layer = 1; layer < std::ssize(numElements); ++layer) Decorate(layer, position);
}

void BackgroundManager::Decorate(int layer, Vec2 tilePosition) {
  // Holds the number used on the tile before this one, and 0 for none.
  int& number = previousBackgrounsIds[layer];
  // A chance of 50 lets the numbers 1 to 50 through; a chance of 0 leaves the layer empty.
  if (backgroundExtension.percentageAppearenceObject[layer - 1] < Random::Range(1, 100)) {
    number = 0;
  } else if (layer == kSkyLayer && backgroundExtension.hasSky) {
    // A sky is followed by an empty tile, so two never stand side by side.
    number = number == 0 ? NextSky() : 0;
  } else {
    number = RandomObject(layer);
  }
  if (number == 0) return;
  CreateSpriteBackground(LayerName(layer) + "_" + std::to_string(number), tilePosition, layer);
}

int BackgroundManager::NextSky() {
  // Goes round in order: with 3 skies, 1, 2, 3 and then 1 again.
  indexSky = indexSky % numElements[kSkyLayer] + 1;
  return indexSky;
}

// Never the neighbour's, where there is a choice.
int BackgroundManager::RandomObject(int layer) const {
  // Draws again until the number differs. With a single sprite that might never end, so the size
  // test lets it repeat.
  while (true) {
    const int number = Random::Range(1, numElements[layer] + 1);
    if (number != previousBackgrounsIds[layer] || numElements[layer] < 2) return number;
  }
}

void BackgroundManager::CreateSpriteBackground(const std::string& name, Vec2 position, int depth) {
  const int index = IndexInSheet(name);
  SpriteRenderer& picture =
      AddPicture("bg_" + std::to_string(index), spriteSheet_.at(index), position);
  picture.SetSortingLayer(kLayer);
  picture.sortingOrder = depth;
}

void BackgroundManager::CreateBackgroundExtension(int tileIndex, Vec2 tilePosition,
                                                  Area_Background area) {
  // The upper strip is anchored at its lower edge and the lower one at its upper edge, so both
  // grow away from the ground.
  const SpritePtr strip = area == TOP ? Sprite::Whole(extensionBackgroundTop, {0.5f, 0})
                                      : Sprite::Whole(extensionBackgroundBottom, {0.5f, 1});
  const float rise = area == TOP ? TileSize().y - kStripOverlap : kStripOverlap;
  AddPicture("bg_ext" + std::to_string(tileIndex), strip, tilePosition + Vec2(0, rise));
}

SpriteRenderer& BackgroundManager::AddPicture(std::string name, SpritePtr sprite, Vec2 position) {
  const Ref<SceneObject> object = SceneObject::Create(std::move(name), Owner());
  object->SetLayer(kLayer);
  object->SetLocalScale(Vec3(kUpScale));
  object->SetPosition(position);
  SpriteRenderer& picture = *object->Add<SpriteRenderer>();
  picture.sprite = std::move(sprite);
  return picture;
}

void BackgroundManager::FillBackground(Area_Background area) {
  const Vec2 tile = TileSize();
  const float width = tile.x * static_cast<float>(TileCount());
  const Vec2 scale{width / kBlockWidth, tile.y * width / kWidthPerFillHeight};
  SpriteRenderer& block = Block(area);
  block.Owner().SetLocalScale({scale.x, area == TOP ? scale.y : scale.y / 2, 1});
  // WorldBounds is read after the scale is set, because the lower block is placed by its new
  // height.
  const float y =
      area == TOP ? tile.y / 2 - kBlockOverlap : kBlockOverlap - block.WorldBounds().height;
  block.Owner().SetPosition(Vec2(-tile.x / 2, y));
  block.color = ColorBackground::CalculateFillColor(
      Ground(), area, backgroundExtension.numPixelsShift, backgroundExtension.numColors);
}

int BackgroundManager::IndexInSheet(const std::string& name) const {
  return SpriteMethods::GetIndex(spriteSheet_, name);
}

const Sprite& BackgroundManager::Ground() const {
  return *spriteSheet_.at(IndexInSheet(kGroundName));
}

Vec2 BackgroundManager::TileSize() const {
  return Ground().Bounds().Size() * kUpScale;
}

int BackgroundManager::TileCount() const {
  return stageSize_ + kMinTiles;
}

bool BackgroundManager::IsColored(Area_Background area) const {
  const BackgroundExtension& record = backgroundExtension;
  return (area == TOP ? record.backgroundExtTop : record.backgroundExtBottom) ==
         TypeBackgroundExtenstion::GENERATE_COLOR;
}

SpriteRenderer& BackgroundManager::Block(Area_Background area) const {
  return area == TOP ? *top : *bottom;
}

// The blocks in use are added by hand: they cannot be among Owner's children, which InitBackground
// destroys for each new stage.
std::vector<Ref<SpriteRenderer>> BackgroundManager::Renderers() const {
  std::vector<Ref<SpriteRenderer>> renderers = Owner().GetAllInChildren<SpriteRenderer>();
  for (const Area_Background area : {TOP, BOTTOM}) {
    if (IsColored(area)) renderers.emplace_back(Block(area));
  }
  return renderers;
}

void BackgroundManager::ChangeColorBackground(Color newColor) {
  for (const Ref<SpriteRenderer>& renderer : Renderers()) renderer->color = newColor;
}

void BackgroundManager::ChangeAlphaBackground(float alphaValue) {
  for (const Ref<SpriteRenderer>& renderer : Renderers()) renderer->color.a = alphaValue;
}

Color BackgroundManager::GetOriginalColor() const {
  // bg_0 shows the sheet's sprite 0, whichever layer it belongs to. White stands in when no
  // picture has that name.
  const Ref<SceneObject> tile = Owner().FindChild("bg_0");
  return tile ? tile->Get<SpriteRenderer>()->color : Color::White();
}

float BackgroundManager::GetRandomX(float max_X) {
  return Random::Range(-max_X, max_X);
}

void BackgroundManager::Bind(Binder& bind) {
  BIND_FIELD(backgroundsInfo);
  BIND_FIELD(top);
  BIND_FIELD(bottom);
}

REGISTER_COMPONENT(BackgroundManager);
