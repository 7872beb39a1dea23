// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/ui_image.h"

// A sprite, "PATH" or "PATH#NAME", together with the others of its sheet.
struct SheetSprite {
  SpritePtr sprite;
  std::shared_ptr<const std::vector<SpritePtr>> sheet;
};

void ParseField(SheetSprite& field, std::string_view path, const FieldContext& context);

// Shows one sprite of a sheet.
// Fields: those of UIImage, sprite.
class UISprite : public UIImage {
 public:
  const SpritePtr& GetSprite() const { return sprite_.sprite; }
  void SetSprite(SpritePtr sprite) { sprite_.sprite = std::move(sprite); }
  std::string SpriteName() const;
  // A name within the sheet that the template gave, or "PATH#NAME" to change to another sheet of
  // the resources. The empty name shows nothing; an unknown one is reported.
  void SetSpriteName(std::string_view name);
  // None when the sheet has no such sprite.
  SpritePtr FindSprite(std::string_view name) const;
  std::span<const SpritePtr> Sheet() const;

  void Bind(Binder& bind) override;

  // Set by a button for its pressed or disabled look.
  SpritePtr standIn;

 private:
  Source CurrentSource() const override;

  SheetSprite sprite_;
};
