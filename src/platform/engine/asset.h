// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>

// Something loaded from the resources or from an archive. Assets are shared, and freed when the
// last holder lets go.
class Asset {
 public:
  virtual ~Asset() = default;

  // The last part of its path, or a sprite's name in its sheet.
  std::string name;
};

class Picture;
class Sprite;
class Sound;
class Template;
class TextAsset;

using AssetPtr = std::shared_ptr<Asset>;
using PicturePtr = std::shared_ptr<Picture>;
using SpritePtr = std::shared_ptr<Sprite>;
using SoundPtr = std::shared_ptr<Sound>;
using TemplatePtr = std::shared_ptr<Template>;

// A text file.
class TextAsset : public Asset {
 public:
  std::string text;
};
