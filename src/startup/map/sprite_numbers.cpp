// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/map/sprite_numbers.h"

#include "platform/engine/binder.h"
#include "platform/engine/resources.h"
#include "platform/engine/sprite.h"
#include "platform/render/sprite_renderer.h"

namespace {

// Builds rows of digit sprites from the decimal text of a number, one scene object per character.
// Both components go through MakeDigit: QuarnSpriteNumberUtil uses sprites bound from outside and
// adds a new row on each call, while SpriteNumbers loads its own sheet, starts the row at its
// owner's origin and remembers that it has drawn.
constexpr float kPlayerHeight = 3;
constexpr float kEnemyHeight = 2;
constexpr Vec3 kEnemyScale{-0.6f, 0.6f, 1};

Ref<SceneObject> MakeDigit(std::string name, const std::vector<SpritePtr>& digits, char character,
                           const std::string& layer, int depth) {
  const bool isDigit = character >= '0' && character <= '9';
  const Ref<SceneObject> digit = SceneObject::Create(std::move(name));
  const Ref<SpriteRenderer> renderer = digit->Add<SpriteRenderer>();
  // The character's distance from '0' is the index, so the sprites must be in order from 0: '7'
  // takes sprite 7. With fewer sprites than the index needs, at() throws.
  renderer->sprite = digits.at(isDigit ? character - '0' : 0);
  renderer->SetSortingLayer(layer);
  renderer->sortingOrder = depth;
  return digit;
}

}  // namespace

void QuarnSpriteNumberUtil::InitNumber(int number, const std::string& layername, int depth) {
  if (number0_9.empty()) return;
  const std::string text = std::to_string(number);
  const float width = number0_9.front()->Bounds().width;
  // Starts half the row's width to the left: three digits 10 wide begin at -15, before the custom
  // steps are counted.
  Vec2 position(-width * static_cast<float>(text.size()) / 2, 0);
  for (const char character : text) {
    const Ref<SceneObject> digit = MakeDigit("number", number0_9, character, layername, depth);
    digit->SetParent(Owner());
    digit->SetLocalPosition(position);
    position += Vec2(width + custom_width, custom_height);
  }
}

void QuarnSpriteNumberUtil::Bind(Binder& bind) {
  BIND_FIELD(number0_9);
  BIND_FIELD(custom_height);
  BIND_FIELD(custom_width);
}

void SpriteNumbers::CreateImageArea(int value, const std::string& layer, int depth,
                                    bool isPlayerUnit) {
  spriteSheet_ = Resources().LoadSprites("Sprites/Map/numbers/numbers");
  const float height = isPlayerUnit ? kPlayerHeight : kEnemyHeight;
  Owner().SetLocalPosition(Vec3(Owner().LocalPosition().x, height, 0));
  // Later calls still reload the sheet and set the height, but the first number stays, even for
  // another value.
  if (std::exchange(previouslyCreated, true)) return;

  const Ref<SceneObject> group = SceneObject::Create("groupNumbers", Owner());
  float x = 0;
  for (const char character : std::to_string(value)) {
    const Ref<SceneObject> digit = CreateSpriteNumber(character, layer, depth, isPlayerUnit);
    digit->SetParent(group);
    digit->SetLocalPosition(Vec2(x, 0));
    x += digit->Get<SpriteRenderer>()->LocalBounds().width;
  }
  // Scaling the group instead of each digit shrinks the steps between the digits along with them.
  if (!isPlayerUnit) group->SetLocalScale(kEnemyScale);
}

// Reads spriteSheet_, so CreateImageArea has to load the sheet first.
Ref<SceneObject> SpriteNumbers::CreateSpriteNumber(char nameNumber, const std::string& layer,
                                                   int depth, bool isPlayerUnit) const {
  const Ref<SceneObject> digit =
      MakeDigit(std::string(1, nameNumber), spriteSheet_, nameNumber, layer, depth);
  if (!isPlayerUnit) digit->Get<SpriteRenderer>()->color = {0, 1, 0, 1};
  return digit;
}

REGISTER_COMPONENT(QuarnSpriteNumberUtil);
REGISTER_COMPONENT(SpriteNumbers);
