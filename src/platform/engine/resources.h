// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/engine/asset.h"

struct Element;

// Turns a set of baked files into assets and remembers them. Paths have no extension. A loader
// gives none for a path that it does not have, and throws LoadError for a faulty template.
class AssetLibrary {
 public:
  using FileReader = std::function<std::optional<std::string>(const std::string& file)>;

  // What this library lacks is looked for in the fallback.
  explicit AssetLibrary(FileReader read, AssetLibrary* fallback = nullptr);

  PicturePtr LoadPicture(std::string_view path);
  // "PATH" is the whole picture and "PATH#NAME" one sprite of a sheet.
  SpritePtr LoadSprite(std::string_view path);
  // Every sprite of a sheet, in its order.
  std::vector<SpritePtr> LoadSprites(std::string_view path);
  SoundPtr LoadSound(std::string_view path);
  TemplatePtr LoadTemplate(std::string_view path);
  // Reads PATH.txt, PATH.csv or PATH.json.
  std::shared_ptr<TextAsset> LoadText(std::string_view path);
  std::shared_ptr<const Element> LoadXml(std::string_view path);

  // Forgets the assets that nobody else holds.
  void UnloadUnused();

 private:
  template <class T>
  using Cache = std::map<std::string, T, std::less<>>;

  std::vector<SpritePtr> LoadSheet(std::string_view path);

  FileReader read_;
  AssetLibrary* fallback_;
  Cache<PicturePtr> pictures_;
  Cache<std::vector<SpritePtr>> sheets_;
  Cache<SoundPtr> sounds_;
  Cache<TemplatePtr> templates_;
  Cache<std::shared_ptr<const Element>> documents_;
  std::vector<std::string> templatesLoading_;
};

// The resources that are built into the game.
AssetLibrary& Resources();
// The paths of the built-in resources with this extension anywhere below a folder, sorted.
std::vector<std::string> ListResources(std::string_view folder, std::string_view extension);
