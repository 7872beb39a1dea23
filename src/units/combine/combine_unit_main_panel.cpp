// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/combine/combine_unit_main_panel.h"

#include "framework/catalogue/unit_info_manager.h"
#include "framework/dialogs/dialog_manager.h"
#include "framework/dialogs/open_shop.h"
#include "framework/player/mission_record_manager.h"
#include "framework/player/user_info_manager.h"
#include "framework/services/custom_texture_cache_manager.h"
#include "network/client/network_processer.h"
#include "network/records/team_records.h"
#include "platform/engine/binder.h"
#include "platform/engine/engine.h"
#include "platform/engine/template.h"
#include "platform/text/format.h"
#include "platform/text/strings.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_panel.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/ui_scroll_view.h"
#include "units/combine/combine_animation_controller.h"
#include "units/combine/combine_target.h"
#include "units/combine/combine_unit_container.h"
#include "units/combine/combine_unit_scene_manager.h"
#include "units/combine/inventory_unit_for_combine.h"
#include "units/team/team_edit_sort_popup_panel.h"

namespace {

// Lets the player fill slots with owned units and feed them to one target unit. SetUp builds the
// list of cards, which loads over several frames, and previews level and price from what the slots
// hold. Combine checks coins and rarity, then ExcuteCombine queues the materials and
// SendMaterialUnitData sends them one at a time, each successful answer starting the next request.
// EndCombine closes the run after success or failure and refreshes target, list and preview. A
// queue that is not empty marks a run in progress, so a run has to end in EndCombine.
constexpr int kItemsInFirstFrame = 3;
constexpr int kPreciousRarity = 3;
constexpr char kPreciousQuestion[] =
    "レア度３以上のお仲間が含まれています。\nパワーアップしてもよろしいですか?";
constexpr float kPreciousQuestionFontSize = 24;
constexpr Color kGreyedButton{0.5f, 0.5f, 0.5f, 1};

bool IsPrecious(const UnitDataPtr& unit) {
  return unit->GetUnitInfo()->rare >= kPreciousRarity;
}

}  // namespace

void CombineUnitMainPanel::SetUp() {
  FitListToScreen();
  // Greyed by its colour alone, over the face it has when it can be pressed.
  combineButton->disabledSprite = nullptr;
  combineButton->disabledColor = kGreyedButton;
  sortPanel->RegistParentPanel(this);
  UpdateInventoryScrollView();
  UpdateCombineStatusInfo();
}

// The list runs across the whole screen, whatever its shape; its centre and height stay.
void CombineUnitMainPanel::FitListToScreen() {
  // The size is kept for Update to compare with. The width is the reference height times the
  // screen's aspect ratio, so a 1920 by 1080 screen gives about 1.78 times that height.
  listFittedFor_ = Screen::Size();
  inventoryGrid->Owner().GetInParents<UIScrollView>()->Panel().SetWidth(
      UIRoot::kReferenceHeight * listFittedFor_.x / listFittedFor_.y);
}

// Again when the window changes its shape.
void CombineUnitMainPanel::Update() {
  // listFittedFor_ starts at zero and so differs from a real screen size; bSettingComplete holds
  // the fit back until set-up is done.
  if (bSettingComplete && listFittedFor_ != Screen::Size()) FitListToScreen();
}

void CombineUnitMainPanel::UpdateInventoryScrollView() {
  InventoryScrollViewSetting(order_.sortType, order_.filterType, false);
}

void CombineUnitMainPanel::InventoryScrollViewSetting(INVENTORY_SORT_TYPE sorttype) {
  InventoryScrollViewSetting(sorttype, order_.filterType, true);
}

void CombineUnitMainPanel::InventoryScrollViewSetting(INVENTORY_SORT_TYPE sorttype,
                                                      INVENTORY_FILTER_TYPE filtertype,
                                                      bool bSortChange) {
  // A load still under way would go on adding its cards to the list emptied below.
  loading_.Stop();
  combineUnitContainer->RemoveUnownedUnits();
  inventoryGrid->Owner().DestroyChildren();
  CustomTextureCacheManager::Instance().ClearCache();

  order_.Choose(sorttype, filtertype, bSortChange);
  std::vector<UnitDataPtr> units = order_.ArrangeOwnedUnitsByKind();
  std::erase(units, CombineTarget());
  notEquipSlotIndex = 0;
  loading_ = StartTask(InventoryUnitListLoading(std::move(units)));
  inventoryGrid->Owner().GetInParents<UIScrollView>()->ResetPosition();
}

// The units come by value because the coroutine keeps its parameters across waits, while a
// reference to the caller's vector would dangle after the first one.
Task CombineUnitMainPanel::InventoryUnitListLoading(std::vector<UnitDataPtr> units) {
  Instantiate(emptyInventoryItemPrefab, inventoryGrid->Owner());
  inventoryGrid->Reposition();
  int made = 0;
  for (const UnitDataPtr& unit : units) {
    AddInventoryItem(unit);
    inventoryGrid->Reposition();
    // The first three cards come without a wait between them, and each later one a frame after the
    // last: with five units, cards 1 to 3 are made together, then 4, then 5.
    if (++made >= kItemsInFirstFrame) co_await NextFrame();
  }
}

void CombineUnitMainPanel::AddInventoryItem(const UnitDataPtr& unit) {
  const Ref<SceneObject> object = Instantiate(inventoryItemPrefab, inventoryGrid->Owner());
  const Ref<InventoryUnitForCombine> item = object->Get<InventoryUnitForCombine>();
  const bool inTeam = UserInfoManager::Instance().IsEquipedUnit(unit);
  item->InitInventoryUnit(unit, inTeam);
  if (!inTeam) object->SetName(FormatText("combine_not_equip_unit_slot_{0}", notEquipSlotIndex++));
  // A rebuild destroys the old cards, so a slot that still holds this unit is tied to its new card
  // here.
  if (const auto slot = combineUnitContainer->SlotOf(unit)) slot->SetCombineUnit(item, unit);
}

void CombineUnitMainPanel::UpdateCombineStatusInfo() {
  const int gain = combineUnitContainer->GetCombineUnitExpAll();
  const int copies = combineUnitContainer->GetContainSpecialComposeUnitCount();
  const int cap = CombineTargetCap(copies);
  // The cap already takes in the copies in the slots. If the experience would reach level 45 under
  // a cap of 40, the preview shows 40.
  const int level =
      std::min(UnitInfoManager::Instance().GetUnitLevel(CombineTarget()->Exp + gain), cap);
  combineButton->SetInteractable(gain != 0);
  combineLevelLabel->SetText(FormatText("[fcfb03]{0}[ccfdcc]/{1}", level, cap));
  ShowStats(level, copies);

  const UnitInfo& master = UnitInfoManager::Instance().RequireUnitInfo(CombineTarget()->UnitId);
  currentMoveSpeedLabel->SetText(FormatText("{0:N2}", master.move_speed));
  currentAttackSpeedLabel->SetText(FormatText("{0:N2}", master.attack_speed_per_sec));
  // Grouped by thousands, as every other coin amount on screen and the currency bar show it.
  combinePriceLabel->SetText(GroupDigits(combineUnitContainer->GetCombinePriceAll()));
}

void CombineUnitMainPanel::Combine() {
  if (UserInfoManager::Instance().TotalCoin() < combineUnitContainer->GetCombinePriceAll()) {
    return OfferCoinExchange();
  }
  if (std::ranges::none_of(combineUnitContainer->GetCombineUnitDataList(), IsPrecious)) {
    return ExcuteCombine();
  }
  const Ref<SceneObject> question = DialogManager::Instance().AddDialog(
      "DefaultYesNo", kPreciousQuestion, WhileAlive(&CombineUnitMainPanel::OnCombineConfirm));
  question->FindDescendant("CommentLabel")->Get<UILabel>()->fontSize = kPreciousQuestionFontSize;
}

void CombineUnitMainPanel::OnCombineConfirm(const std::string& button) {
  if (ToLower(button) == "yes") ExcuteCombine();
}

void CombineUnitMainPanel::ExcuteCombine() {
  std::vector<UnitDataPtr> materials = combineUnitContainer->GetCombineUnitDataList();
  // The queue keeps its front until that material's answer arrives, so a second confirmation
  // during a run stops here.
  if (materials.empty() || !queueSendMaterialUnitDataList_.empty()) return;
  // Materials go in from the least experience to the most. The sort is stable, so equal ones keep
  // the container's order, with copies of the target first.
  std::ranges::stable_sort(materials, {}, [](const UnitDataPtr& unit) {
    return UnitInfoManager::Instance().GetCompositionExp(unit, 0);
  });

  BackUpTarget();
  std::vector<int> unitIds;
  for (const UnitDataPtr& material : materials) unitIds.push_back(material->UnitId);
  CombineUnitSceneManager::Instance().combineAnimationController->SetCombineUnitIdList(
      CombineTarget()->UnitId, unitIds);
  queueSendMaterialUnitDataList_.assign(materials.begin(), materials.end());
  SendMaterialUnitData();
}

void CombineUnitMainPanel::SendMaterialUnitData() {
  if (queueSendMaterialUnitDataList_.empty()) return EndCombine(true);

  APIPlayerUnitCompositionReq request;
  request.base_unit = GetBeforeCombinePlayerUnitData()->UniqueID;
  request.material_unit = queueSendMaterialUnitDataList_.front()->UniqueID;
  NetworkProcesser::Request<APIPlayerUnitCompositionRes>(APICommand::PLAYER_UNIT_COMPOSITION,
                                                         request)
      .Then(Callback([this](const backend::Result<APIPlayerUnitCompositionRes>& answer) {
        if (!answer) return EndCombine(false);
        TakeComposition(answer->field.at(0));
        combinedSome_ = true;
        // The unit is read from the front of the queue, so it has to leave the player's units
        // before the pop.
        UserInfoManager::Instance().RemoveUnit(queueSendMaterialUnitDataList_.front());
        queueSendMaterialUnitDataList_.pop_front();
        SendMaterialUnitData();
      }));
}

// Also after a failure, since the materials before it stay combined. A combine raises the unit as
// the coin power-up does, so it counts once for the power-up missions, however many materials went
// in.
void CombineUnitMainPanel::EndCombine(bool succeeded) {
  queueSendMaterialUnitDataList_.clear();
  // The exchange comes first in the test, so the mark is cleared for the next run even during the
  // tutorial.
  if (std::exchange(combinedSome_, false) && UserInfoManager::Instance().IsTutorialOver()) {
    MissionRecordManager::Instance().OnUnitPowerupIncrease();
  }
  // Materials already taken are counted above even if the panel has gone by now; the steps below
  // need its widgets.
  if (IsDestroyed()) return;
  if (succeeded) CombineUnitSceneManager::Instance().combineAnimationController->ShowPanel();
  ShowTarget();
  // The list rebuild also empties the slots of used materials, so the preview must be worked out
  // after it.
  UpdateInventoryScrollView();
  UpdateCombineStatusInfo();
}

void CombineUnitMainPanel::Bind(Binder& bind) {
  CombinePage::Bind(bind);
  BIND_FIELD(inventoryGrid);
  BIND_FIELD(inventoryItemPrefab);
  BIND_FIELD(emptyInventoryItemPrefab);
  BIND_FIELD(combineUnitContainer);
  BIND_FIELD(currentMoveSpeedLabel);
  BIND_FIELD(currentAttackSpeedLabel);
  BIND_FIELD(combinePriceLabel);
  BIND_FIELD(sortPanel);
  BIND_FIELD(combineButton);
  BIND_METHOD(Combine);
}

REGISTER_COMPONENT(CombineUnitMainPanel);
