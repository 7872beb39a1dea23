// SPDX-License-Identifier: GPL-3.0-or-later
#include "pieces/character_icon_helper.h"

#include "framework/core/screen_hooks.h"
#include "framework/services/custom_texture_cache_manager.h"
#include "network/shared/define.h"
#include "pieces/piece_hooks.h"
#include "platform/engine/binder.h"
#include "platform/engine/template.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/ui_texture.h"

namespace {

// Puts a picture into the object's texture widget and sizes the widget for it. The setters go
// through Show(), which calls Widget() first, so the laid-out size is remembered before a setter
// changes it. Body pictures are scaled or fitted to that size, profile pictures leave the size
// alone, and a unit without a body picture gets its battle figure's sprite through a hook.
Vec2 Truncated(Vec2 size) {
  return {std::trunc(size.x), std::trunc(size.y)};
}

// The side that sticks out more decides.
Vec2 Fitted(Vec2 size, Vec2 box) {
  // A picture that fits keeps its size. One of 400x300 in a 200x200 box overflows by 200 and 100,
  // so the width decides: the factor is 0.5 and the result 200x150.
  const Vec2 overflow = size - box;
  if (overflow.x <= 0 && overflow.y <= 0) return size;
  return size * (overflow.x > overflow.y ? box.x / size.x : box.y / size.y);
}

}  // namespace

UITexture& CharacterIconHelper::Widget() {
  if (!uiTexture) uiTexture = Get<UITexture>();
  if (!originalSize_) originalSize_ = uiTexture->Size();
  return *uiTexture;
}

void CharacterIconHelper::Show(PicturePtr tex) {
  Widget().picture = std::move(tex);
  // A sprite shown earlier may have narrowed the uv to its own part of a picture, so each new
  // picture starts with the whole of it.
  Widget().uv = {0, 0, 1, 1};
}

// The widget may stay without its helper, and must not keep showing the unit.
void CharacterIconHelper::OnDestroy() {
  if (uiTexture) uiTexture->picture = nullptr;
}

void CharacterIconHelper::SetEmpty() {
  Show(nullptr);
}

void CharacterIconHelper::SetBodyTexture(int unitId) {
  SetBodyTexture(CustomTextureCacheManager::Instance().GetUnitBodyTexture(unitId));
}

void CharacterIconHelper::SetBodyTexture(PicturePtr tex) {
  Show(tex);
  if (!tex) return;
  Widget().aspectLock = AspectLock::none;
  // Fitting measures against the first size, not the current one, so repeated calls do not shrink
  // the widget step by step. Otherwise 101x55 at 0.8 gives 80.8x44, cut to 80x44.
  Widget().SetSize(bFitWidgetSize
                       ? Fitted(tex->Size(), *originalSize_)
                       : Truncated(tex->Size() * Define::Constants::UNIT_BODY_TEXTURE_SCALEFIX));
}

void CharacterIconHelper::SetTextureFitWidget(Ref<SpriteRenderer> renderer) {
  if (!renderer) return;
  // The flag stays set, so later body pictures are fitted too.
  bFitWidgetSize = true;
  SetBodyTexture(renderer->sprite->picture);
}

void CharacterIconHelper::SetProfileTexture(int unitId) {
  Show(CustomTextureCacheManager::Instance().GetUnitProfileTexture(unitId));
}

void CharacterIconHelper::SetProfileTextureRoundCorner(int unitId) {
  Show(CustomTextureCacheManager::Instance().GetUnitProfileTextureRoundCorner(unitId));
}

void CharacterIconHelper::SetTexture(int unitId) {
  const PicturePtr body = CustomTextureCacheManager::Instance().GetUnitBodyTexture(unitId);
  // Runs even without a body picture: the null clears the previous unit while the figure is being
  // fetched, and the widget stays empty if none arrives.
  SetTexture(body);
  if (body) return;
  PieceHooks::Get().fetchFigureSprite(
      unitId, WhileAlive([this](Ref<SpriteRenderer> renderer, float upScale) {
        SetTexture(renderer, upScale);
      }));
}

void CharacterIconHelper::SetTexture(PicturePtr tex) {
  Show(tex);
  if (tex) Widget().SetSize(tex->Size());
}

void CharacterIconHelper::SetTexture(Ref<SpriteRenderer> renderer, float upScale) {
  if (!renderer) return;
  const Sprite& sprite = *renderer->sprite;
  Show(sprite.picture);
  // Must follow Show(), which resets the uv to the whole picture.
  Widget().uv = sprite.Uv();
  Widget().SetSize(Truncated(sprite.rect.Size() * scaleRate * upScale));
}

void CharacterIconHelper::Bind(Binder& bind) {
  BIND_OPTIONAL(uiTexture);
  BIND_FIELD(scaleRate);
  BIND_FIELD(bFitWidgetSize);
  BIND_OPTIONAL(originalSize_);
}

REGISTER_COMPONENT(CharacterIconHelper);

INSTALL_HOOKS(CharacterIcon) {
  ScreenHooks::Get().showUnitBody.Install([](SceneObject& icon, int unitId) {
    icon.Get<CharacterIconHelper>()->SetBodyTexture(unitId);
  });
}
