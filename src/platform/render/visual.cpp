// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/render/visual.h"

#include "platform/engine/binder.h"
#include "platform/engine/element.h"
#include "platform/engine/resources.h"

namespace {

// A layer's place in the list, counted from "Default".
int RankOf(std::string_view name) {
  const auto list = Resources().LoadXml("Setting/SortingLayers");
  if (!list) return 0;
  const auto find = [&](std::string_view wanted) {
    return std::ranges::find(list->children, wanted,
                             [](const Element& layer) { return layer.Require("name"); });
  };
  const auto layer = find(name);
  // Layers listed before "Default" get negative ranks: in the list Back, Default, Front they are
  // -1, 0 and 1. An unknown name gives 0.
  return layer == list->children.end() ? 0 : static_cast<int>(layer - find("Default"));
}

}  // namespace

void Renderer::SetSortingLayer(std::string name) {
  // Only a real change drops the cached rank, so setting the same name again costs no new lookup.
  if (name != sortingLayer_) rank_.reset();
  sortingLayer_ = std::move(name);
}

int Renderer::SortingLayerRank() const {
  // For "Default" the list is not loaded at all.
  if (!rank_) rank_ = sortingLayer_ == "Default" ? 0 : RankOf(sortingLayer_);
  return *rank_;
}

void Renderer::Bind(Binder& bind) {
  bind.Field("sortingLayer", sortingLayer_);
  BIND_FIELD(sortingOrder);
}

REGISTER_COMPONENT(SortingGroup);
