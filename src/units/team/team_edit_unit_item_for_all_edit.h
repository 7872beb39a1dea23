// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "units/team/leader_changer.h"
#include "units/team/team_unit_card.h"

// One of the team panel's five slots. It writes what it shows into the team. A tap selects or
// swaps it, a drag swaps or removes its unit, and a long press opens the details.
class TeamEditUnitItemForAllEdit : public TeamUnitCard, public ILeaderChanger {
 public:
  using Component::GetLifeline;

  // The slot that this object is a part of, if any.
  static Ref<TeamEditUnitItemForAllEdit> At(const Ref<SceneObject>& surface);

  void InitItem(Ref<TeamSettingPanel> parentPanel, TeamDataPtr teamData);
  // The unit appears after a short wait, in which the slot ignores touches.
  void SetItem(UnitDataPtr data);
  void SetDirectEquipItem(UnitDataPtr data, bool bLeader);
  void SetEmpty();
  bool IsEmpty() const { return !unitData; }
  int GetSlotIndex() const { return slotindex; }

  void SetLeaderMask(bool bLeader);
  bool IsLeader() const { return leaderMark_->IsActiveSelf(); }
  void OnChangeLeader() override;

  void SelectItem();
  void UnSelectItem();
  void UnSelectItemForNotifyParentPanel();
  void OnCharacterClick();
  void OnInfoButtonClick();
  void UnEquipItemForDragging();

  void Bind(Binder& bind) override;

 private:
  void OnPress(bool pressed);
  void OnLongPress() override;
  void Lift() override;
  void OnLifted() override;
  void OnReleased(Ref<SceneObject> surface) override;
  void DropOn(const Ref<SceneObject>& surface);

  SceneObject& Container() const { return *Owner().FindChild("Container"); }
  bool IsAnimating() const { return cloneForAnimation_ || bWaitEquipAnimation; }
  void Show(UnitDataPtr data);
  void SetInfoButtonSprite(std::string_view name);
  void EndEquipWait();
  void PlayRemoval();

  int slotindex = 0;
  Ref<SceneObject> leaderMark_;
  Ref<UISprite> backgroundFrame_;

  TeamDataPtr teamData_;
  Ref<SceneObject> cloneForAnimation_;
  bool bWaitEquipAnimation = false;
};
