// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/core/zeto_util.h"

#include "platform/engine/scene.h"
#include "platform/ui/ui_panel.h"

namespace {

// The pictures are numbered differently from the types and the items, which count from 1.
constexpr std::array kTypePictures = {4, 2, 5, 3, 6, 1};
constexpr std::array kItemPictures = {3, 1, 4, 5, 2};

// Values count from 1 and the array from 0, so type 3 reads pictures[2], which is 5, and becomes
// "type5". A value outside the table, such as 0 or 7 for a type, gives an empty name, which
// callers must check for.
std::string SpriteName(std::span<const int> pictures, int value, std::string_view format) {
  if (value < 1 || value > std::ssize(pictures)) return "";
  return fmt::format(fmt::runtime(format), pictures[value - 1]);
}

// Visits a node before its children and finishes one child's subtree before the next, so of
// several matches the first in that order wins. The result is empty when nothing in the tree
// matches.
template <class Matches>
Ref<SceneObject> Search(SceneObject& target, Matches matches) {
  if (matches(target.Name())) return target;
  for (const auto& child : target.ChildList()) {
    if (const Ref<SceneObject> found = Search(*child, matches)) return found;
  }
  return {};
}

}  // namespace

std::string ZetoUtil::GetUnitTypeSpriteName(int type) {
  return SpriteName(kTypePictures, type, "type{}");
}

std::string ZetoUtil::GetUnitTypeBIGSpriteName(int type) {
  return SpriteName(kTypePictures, type, "type{}_big");
}

std::string ZetoUtil::GetItemIdConvertSpriteName(int id) {
  return SpriteName(kItemPictures, id, "battle_item_{}");
}

// The whole name must be equal, including case.
Ref<SceneObject> ZetoUtil::GetChildTransformResursive(SceneObject& target, std::string_view name) {
  return Search(target, [&](const std::string& own) { return own == name; });
}

// A part of the name is enough, so "Mask" also finds "DialogMask". As an ancestor is tested before
// its descendants, a short name may stop at a parent whose own name contains it.
Ref<SceneObject> ZetoUtil::GetChildTransformResursiveContains(SceneObject& target,
                                                              std::string_view name) {
  return Search(target, [&](const std::string& own) { return own.find(name) != own.npos; });
}

// Gives the target and its whole subtree the same layer. The layers they had before are not kept,
// so a caller that wants them back must remember them.
void ZetoUtil::ChangeLayersRecursively(SceneObject& target, const std::string& layerName) {
  target.SetLayer(layerName);
  for (const auto& child : target.ChildList()) ChangeLayersRecursively(*child, layerName);
}

// The objects stay on their camera's layer; the lanes are sorting layers only.
void ZetoUtil::SetChildsLayerOrder(SceneObject& childTarget, int layer,
                                   const std::string& nameLayer) {
  for (const Ref<Renderer>& renderer : childTarget.GetAllInChildren<Renderer>(true)) {
    renderer->SetSortingLayer(nameLayer);
    // Added, not assigned, so the renderers keep their order among themselves. Repeated calls add
    // up: an order of 3 raised by 100 is 103, and 203 after a second call.
    renderer->sortingOrder += layer;
  }
}

// Looks through the panels of the scene, not just one tree, and counts those whose object is on
// the given layer. Depths 5 and 12 there give 12; no panel, or only negative depths, gives 0.
int ZetoUtil::GetTopPanelDepth(std::string_view targetPanellayer) {
  int top = 0;
  for (const Ref<UIPanel>& panel : Scene::FindAll<UIPanel>()) {
    if (panel->Owner().Layer() == targetPanellayer) top = std::max(top, panel->Depth());
  }
  return top;
}

std::vector<std::string> ZetoUtil::GetGeneralPrefabList() {
  return {"Cinematic_dialog_action_vorde",
          "Cinematic_dialog_attack",
          "Cinematic_dialog_defense",
          "Cinematic_dialog_weak",
          "Freeze_Skill",
          "SlowDown_Skill",
          "Invencible_Skill",
          "FriendUnitTransporter",
          "Invencible_shield",
          "PauseAnimationPanel",
          "Cinematic_attack",
          "Cinematic_defense",
          "Cinematic_weaker_enemy",
          "iconStat",
          "iconUI",
          "priceEffect",
          "cloudArea"};
}
