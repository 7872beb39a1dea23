// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What is drawn, and what is touched, in which order.
//
// Each camera, from the lowest depth up, takes the active objects on its layers and orders them by
//   1. the depth of the nearest group that has one (a panel), then that group's place in the tree
//   2. the sorting layer
//   3. the sorting order
//   4. z, the farthest first
//   5. the place in the tree: parents before children, earlier siblings before later ones.
// Touches search the same order from the top.

#include <optional>

#include "platform/engine/component.h"

class Canvas;
class Renderer;

// What an object passes down to its own renderers and to its descendants.
struct DrawState {
  float alpha = 1;
  int order = 0;             // added to every sorting order
  std::optional<Rect> clip;  // in the world
  int groupDepth = 0;
  bool startsGroup = false;  // set by Apply: this object's tree is sorted apart, at groupDepth
  bool flattens = false;     // set by Apply: this object's tree is sorted as one piece
  bool hidden = false;       // set by Apply: nothing of this object's tree is drawn or touched
};

// A component that takes part in drawing or touching.
class Visual : public Component {
 public:
  Visual* AsVisual() final { return this; }
  virtual Renderer* AsRenderer() { return nullptr; }
  // Called for every enabled visual of an object before any of them is placed in the order.
  virtual void Apply(DrawState& state) const {}
};

// A component that draws something.
class Renderer : public Visual {
 public:
  Renderer* AsRenderer() final { return this; }
  // The canvas is set to the object's local space and carries the inherited alpha and clip.
  virtual void Draw(Canvas& canvas) = 0;
  virtual Rect LocalBounds() const { return {}; }
  Rect WorldBounds() const { return Owner().LocalToWorld() * LocalBounds(); }
  // The text that a player reads here, without markup.
  virtual std::string VisibleText() const { return {}; }

  // One of the names in "Setting/SortingLayers"; an unknown one counts as "Default".
  const std::string& SortingLayer() const { return sortingLayer_; }
  void SetSortingLayer(std::string name);
  int SortingLayerRank() const;

  void Bind(Binder& bind) override;

  int sortingOrder = 0;

 private:
  std::string sortingLayer_ = "Default";
  mutable std::optional<int> rank_;
};

// Sorts its tree as one piece at its own place, whatever layers and orders are inside: a battle
// figure within a dialog.
class SortingGroup : public Visual {
 public:
  void Apply(DrawState& state) const override { state.flattens = true; }
};
