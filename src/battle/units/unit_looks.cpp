// SPDX-License-Identifier: GPL-3.0-or-later
// How a Unit is sorted, tinted and seen off.

#include "battle/effects/effect_base.h"
#include "battle/units/unit.h"
#include "platform/render/particles/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween.h"

namespace {

// Sets a unit's sorting orders, colour and blinking, and shows the effect of its destruction.
// SetDepth walks the object tree, gives each sprite or particle system its layer and order, and
// gathers the figure's sprites in spriteRendererList. Tints and blinking act on that list, so
// SetDepth has to run before a colour is set. The layer name and top order it stores also place
// the destroy effect and tell the lane.
constexpr int kDestroyEffectId = 27;
constexpr Vec3 kDestroyEffectRise{0, 1, 0};
constexpr float kBlinkAlpha = 0.4f;
constexpr const char* kBlinkTween = "blink";

constexpr int kLowestTopOrder = 1;
constexpr int kExhibitionAuraOrder = 1;
constexpr int kExhibitionShadowOrder = 9;
constexpr int kExhibitionFigureOrder = 10;

bool NameHas(const SceneObject& object, std::string_view part) {
  return object.Name().find(part) != std::string::npos;
}

// Shadows and effects keep their colour when the figure is tinted.
bool IsOfTheFigure(const SceneObject& object) {
  // "body" outweighs "effect", and "shadow" outweighs both: "body_effect" and "arm" are tinted,
  // "hit_effect" and "body_shadow" are not.
  return !NameHas(object, "shadow") && (NameHas(object, "body") || !NameHas(object, "effect"));
}

}  // namespace

// Each life's depth lies on the template's orders, not on the last life's, so that a pooled unit
// sorts among the others on its lane just as a new one would.
void Unit::SetDepth(SceneObject& target, int depth, const std::string& nameLayer) {
  spriteRendererList.clear();
  spriteSortingLayerName = nameLayer;
  topSpriteSortingOrder = kLowestTopOrder;
  SetDepthOfTree(target, depth);

  sortingOrderMin = depth;
  for (const auto& sprite : spriteRendererList) {
    sortingOrderMin = std::min(sortingOrderMin, sprite->sortingOrder);
  }
  // Lifts the figure until its lowest sprite lies at the depth. Template orders -2, 0 and 3 at
  // depth 20 first become 18, 20 and 23, then 20, 22 and 25. With no order below the depth, the
  // minimum is the depth itself and nothing moves.
  for (const auto& sprite : spriteRendererList) sprite->sortingOrder += depth - sortingOrderMin;
}

void Unit::SetDepthOfTree(SceneObject& node, int depth) {
  for (const auto& child : node.ChildList()) SetDepthOfTree(*child, depth);

  if (const auto sprite = node.Get<SpriteRenderer>()) {
    sprite->SetSortingLayer(spriteSortingLayerName);
    // A shadow ignores its template order and lies right at the depth. For the others
    // TemplateOrder must read the renderer before this assignment overwrites its order.
    sprite->sortingOrder = NameHas(node, "shadow") ? depth : TemplateOrder(*sprite) + depth;
    topSpriteSortingOrder = std::max(topSpriteSortingOrder, sprite->sortingOrder);
    if (IsOfTheFigure(node)) spriteRendererList.push_back(sprite);
  } else if (const auto particles = node.Get<ParticleSystem>()) {
    particles->SetSortingLayer(spriteSortingLayerName);
    particles->sortingOrder = TemplateOrder(*particles) + depth;
  }
}

int Unit::TemplateOrder(Renderer& renderer) {
  // Entries of destroyed renderers are dropped here. A renderer's order is recorded when it is
  // first met: with a template order of 3, a life at depth 20 gives 23 and a later one at depth 50
  // gives 53, not 73.
  std::erase_if(templateOrders_, [](const auto& entry) { return !entry.first; });
  const auto known = std::ranges::find(templateOrders_, &renderer,
                                       [](const auto& entry) { return entry.first.Get(); });
  if (known != templateOrders_.end()) return known->second;
  return templateOrders_.emplace_back(&renderer, renderer.sortingOrder).second;
}

// The parts of the figure keep their order among themselves.
void Unit::SortForExhibition() {
  SetDepth(Owner(), 0, "Default");
  int lowest = topSpriteSortingOrder;
  for (const auto& sprite : spriteRendererList) lowest = std::min(lowest, sprite->sortingOrder);
  // The first pass only serves to find the figure's lowest order. With orders 2 and 4 the lowest
  // is 2, so the figure is sorted again at depth 8 and ends at 10 and 12.
  SetDepth(unitController_->Owner(), kExhibitionFigureOrder - lowest, "Default");

  // This must follow both passes, since SetDepth rewrites the orders of shadows. The aura and the
  // shadow end up behind the figure.
  for (const auto& renderer : Owner().GetAllInChildren<Renderer>(true)) {
    const std::string& name = renderer->Owner().Name();
    if (name == "effect_aura") renderer->sortingOrder = kExhibitionAuraOrder;
    if (name == "shadow") renderer->sortingOrder = kExhibitionShadowOrder;
  }
}

int Unit::Lane() const {
  // The lane is the layer name's last digit: "Units2" gives 2, while "Default" or an empty name
  // gives 0.
  const char last = spriteSortingLayerName.empty() ? '0' : spriteSortingLayerName.back();
  return last >= '0' && last <= '9' ? last - '0' : 0;
}

Ref<SpriteRenderer> Unit::GetSpriteRenderer() {
  if (mainbodySpriteRenderer) return mainbodySpriteRenderer;

  Ref<SceneObject> body = Owner().FindDescendant("main_body");
  if (!body) body = Owner().FindDescendant("Animation");
  if (body) mainbodySpriteRenderer = body->Get<SpriteRenderer>();
  // The body may already be listed; it then just receives the same colour twice. A failed search
  // is not remembered and runs again on the next call.
  if (mainbodySpriteRenderer) spriteRendererList.push_back(mainbodySpriteRenderer);
  return mainbodySpriteRenderer;
}

void Unit::SetSpriteColor(Color color) {
  for (const auto& sprite : spriteRendererList) {
    // The list may still hold an icon or a shield of the last life.
    if (sprite) sprite->color = color;
  }
}

void Unit::BlinkEffect(float time, float timeGapBlink) {
  // Stopping the running blink first keeps two tweens from writing the alpha at once. A gap of 0.2
  // fades from 1 to 0.4 in 0.2 seconds and back in another 0.2.
  Tween::Stop(Owner(), kBlinkTween);
  Tween::ValueTo(Owner(), 1, kBlinkAlpha, [this](float value) { OnUpdateColor(value); },
                 {.time = timeGapBlink, .ease = "linear", .pingPong = true, .name = kBlinkTween});
}

void Unit::OnUpdateColor(float value) {
  for (const auto& sprite : spriteRendererList) {
    if (sprite) sprite->color.a = value;
  }

  // The shield is looked up at each step, because it can appear or be destroyed during the blink.
  const Ref<SceneObject> shield = Owner().FindDescendant(kShieldName);
  if (!shield) return;
  if (const auto sprite = shield->GetInChildren<SpriteRenderer>()) {
    sprite->color.a = value;
  } else if (const auto particles = shield->GetInChildren<ParticleSystem>()) {
    particles->startColor.a = value;
  }
}

void Unit::StopBlinkEffect() {
  Tween::Stop(Owner(), kBlinkTween);
  // The tween can stop at any alpha between 0.4 and 1, so the full colour is put back.
  SetSpriteColor(originalColor.WithAlpha(1));
}

void Unit::ShowDestroyEffect() {
  const auto effect =
      EffectBase::Spawn(kDestroyEffectId, PointNamed(kFootPoint) + kDestroyEffectRise);
  if (effect) effect->SetSpecificLayerData(spriteSortingLayerName, topSpriteSortingOrder);
}
