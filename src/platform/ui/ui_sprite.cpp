// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/ui_sprite.h"

#include "platform/engine/binder.h"
#include "platform/engine/report.h"
#include "platform/engine/resources.h"

namespace {

std::shared_ptr<const std::vector<SpritePtr>> SheetOf(std::string_view path, AssetLibrary& assets) {
  return std::make_shared<std::vector<SpritePtr>>(
      assets.LoadSprites(path.substr(0, path.find('#'))));
}

}  // namespace

void ParseField(SheetSprite& field, std::string_view path, const FieldContext& context) {
  ParseField(field.sprite, path, context);
  field.sheet = field.sprite ? SheetOf(path, context.assets) : nullptr;
}

std::string UISprite::SpriteName() const {
  return sprite_.sprite ? sprite_.sprite->name : "";
}

void UISprite::SetSpriteName(std::string_view name) {
  // Either character marks a path, which changes the sheet as well; a plain name is only looked up
  // in the present sheet.
  if (name.find_first_of("#/") != name.npos) {
    sprite_ = {Resources().LoadSprite(name), SheetOf(name, Resources())};
  } else {
    sprite_.sprite = FindSprite(name);
  }
  // A failed lookup has already cleared the sprite, so an unknown name shows nothing besides being
  // reported.
  if (!sprite_.sprite && !name.empty()) {
    Report(*this, fmt::format("there is no sprite \"{}\"", name));
  }
}

SpritePtr UISprite::FindSprite(std::string_view name) const {
  const auto sheet = Sheet();
  const auto sprite = std::ranges::find(sheet, name, &Sprite::name);
  return sprite == sheet.end() ? nullptr : *sprite;
}

std::span<const SpritePtr> UISprite::Sheet() const {
  // Without a sheet the span is empty, so searches and loops need no check of their own.
  return sprite_.sheet ? std::span(*sprite_.sheet) : std::span<const SpritePtr>();
}

UIImage::Source UISprite::CurrentSource() const {
  const SpritePtr& shown = standIn ? standIn : sprite_.sprite;
  if (!shown) return {};
  return {shown->picture.get(), shown->Uv(), shown->rect.Size(), shown->border};
}

void UISprite::Bind(Binder& bind) {
  UIImage::Bind(bind);
  bind.Optional("sprite", sprite_);
}

REGISTER_COMPONENT(UISprite);
