// SPDX-License-Identifier: GPL-3.0-or-later
// What each step of the scenario does to the game. The numbers are its rows:
//
//   1-4    to the first stage      22-35  team editing       55-76  a power-up
//   5-21   the first battle        36-54  the second battle  77-85  a draw, and farewell

#include "battle/sides/player_controller.h"
#include "battle_lobby/helpers/friend_scroll_item.h"
#include "battle_lobby/start/battle_start_button.h"
#include "framework/core/global_scene_data_manager.h"
#include "framework/core/scene_manager.h"
#include "framework/dialogs/dialog_manager.h"
#include "framework/player/user_info_manager.h"
#include "framework/services/sound_manager.h"
#include "framework/ui/floating_element.h"
#include "platform/engine/clog.h"
#include "platform/ui/ui_grid.h"
#include "platform/ui/ui_scroll_view.h"
#include "startup/map/camera_showing_map.h"
#include "startup/tutorial/tutorial_manager.h"
#include "units/combine/combine_animation_controller.h"
#include "units/combine/combine_unit_main_panel.h"
#include "units/combine/combine_unit_scene_manager.h"
#include "units/detail/unit_info_panel.h"
#include "units/gacha/gacha_buy_button.h"
#include "units/gacha/gacha_shop_main_panel.h"
#include "units/team/team_edit_buttons.h"
#include "units/team/team_edit_player_unit_item.h"

using enum Define::SceneIndex;

namespace {

constexpr char kButtonListTag[] = "battleTopButtonList";
constexpr char kTeamSlot[] = "team_edit_slot_2";
constexpr char kNewUnit[] = "team_edit_inventory_1_2";
constexpr char kFirstMember[] = "lobby_unit_teamIndex_0_slot_0";
constexpr char kDrawButton[] = "rare_gacha_button_0";
constexpr int kSideKicks = 4;

// The steps that end when their scene has loaded.
constexpr std::pair<int, Define::SceneIndex> kArrivals[] = {
    {6, BATTLE_SCENE},      {25, LOBBY_SCENE},        {27, TEAM_EDIT_SCENE}, {36, LOBBY_SCENE},
    {57, TEAM_EDIT_SCENE},  {62, COMBINE_UNIT_SCENE}, {71, TEAM_EDIT_SCENE}, {73, LOBBY_SCENE},
    {77, GACHA_SHOP_SCENE}, {80, GACHA_SHOP_SCENE},   {83, LOBBY_SCENE}};

constexpr int kDepartures[] = {4, 25, 27, 39, 77, 83};

void Ask(Ref<SceneObject> object, std::string_view method) {
  if (object) object->SendMessage(method);
}

bool Retag(std::string_view name, std::string tag) {
  const Ref<SceneObject> object = Scene::Find(name);
  if (object) object->SetTag(std::move(tag));
  return static_cast<bool>(object);
}

void PointAt(FloatingElement& pointer, std::string_view stageIcon) {
  pointer.SetTarget(Scene::Find(stageIcon));
  pointer.Following();
}

void OpenBattleLobby(int stage, SoundManager::EFFECT_INDEX sound) {
  GlobalSceneDataManager::Instance().selectStage = stage;
  GlobalSceneDataManager::Instance().currentBattleType = Define::BattleType::STAGE;
  SceneManager::Instance().LoadScene(BATTLE_LOBBY_SCENE);
  SoundManager::Instance().PlayEffect(sound);
}

// Every control that bears the tag turns team editing to its all-edit mode.
void PressAllEditModeButtons(const std::string& tag) {
  const std::vector<Ref<SceneObject>> objects = Scene::FindAllByTag(tag);
  for (const Ref<SceneObject>& object : objects) {
    if (const auto button = object->Get<TeamEditAllEditModeButton>()) {
      button->OnClick();
    } else {
      CLog::Log(fmt::format("component is null: {} : {}", tag, objects.size()));
    }
  }
}

void DrawRareGacha() {
  const Ref<SceneObject> panel = Scene::Find("MainPanel");
  const Ref<SceneObject> button = Scene::Find(kDrawButton);
  if (!panel || !button) return;
  panel->Get<GachaShopMainPanel>()->OnDirectBuyGachaClickButton(button->Get<GachaBuyButton>());
}

}  // namespace

Ref<SceneObject> TutorialManager::Tagged() const {
  return Scene::FindByTag(Row().focusObjectTag_);
}

void TutorialManager::MarkAt(Ref<SceneObject> object) {
  marked_ = object;
  if (object) tempTagObject_->SetPosition(object->Position());
}

// The draw buttons come with the answer for the gacha list, which a player who taps through the
// speech before it may not have yet; so step 79 marks the button once it is there, rather than
// as the step begins, and the marker and its hole follow it from then on.
bool TutorialManager::FollowDrawButton() {
  const Ref<SceneObject> button = Scene::Find(kDrawButton);
  if (button && button != marked_) MarkAt(button);
  return false;
}

void TutorialManager::OnSceneLoaded(int level) {
  const auto scene = static_cast<Define::SceneIndex>(level);
  if (!bStart_ || (std::exchange(oldSceneIndex_, level) == level && scene != LOBBY_SCENE)) return;

  if (step_ == 6 && scene == BATTLE_SCENE) {
    Scene::FindByTag(kButtonListTag)->SetActive(false);
    tempCloneObject_ = Scene::FindByTag("battleSlot0Mask");
  }
  if (step_ == 4 || step_ == 39 || std::ranges::count(kArrivals, std::pair(step_, scene))) {
    NextStep();
  } else if (step_ == 43 && scene == BATTLE_SCENE) {
    StartTask(ChooseLessons());
  } else if ((step_ == 21 || step_ == 54) && scene == BATTLE_RESULT_SCENE) {
    SendStepToServer(step_);
  }
}

// The second battle teaches the helper and the meteor, as far as the player has them.
Task TutorialManager::ChooseLessons() {
  const int meteors =
      UserInfoManager::Instance().GetItemCount(static_cast<int>(Define::SkillItemIndex::METEO));
  if (bNotSelectFriend_ ? meteors != 1 : meteors == 0) {
    step_ = 54;
    co_return;
  }
  tempCloneObject_ = Scene::FindByTag("battleFriendButton");
  tempCloneObject2_ = Scene::FindByTag("battleMeteoButton");
  const Ref<SceneObject> buttons = Scene::FindByTag(kButtonListTag);
  // The grid lays out only what is shown.
  buttons->Get<UIGrid>()->Reposition();
  for (const auto& button : buttons->Children()) button->SetActive(false);
  if (bNotSelectFriend_) {
    // That lesson stops the time, by which the fade runs too.
    co_await WaitUntil([] { return !SceneManager::Instance().IsFading(); });
    step_ = 50;
  }
  NextStep();
}

bool TutorialManager::IsStepOver() {
  switch (step_) {
    case 3:
      return Retag("stage1", Row().focusObjectTag_);
    case 8:
      return !tempCloneObject_ || !tempCloneObject_->IsActiveSelf();
    case 12:
      return PlayerController::Instance().GetSigenManager()->IsSigenUpgradeable();
    case 23:
    case 44:
    case 64:
    case 67:
      return true;
    case 69:
      return !Tagged();
    case 77:
    case 81:
      return Retag(kDrawButton, "tutorialTempTagOb");
    case 79:
      return FollowDrawButton();
    default:
      return false;
  }
}

void TutorialManager::ExceptionBeforeAction() {
  switch (step_) {
    case 2:
      return SendStepToServer(1);
    case 4:
      return PointAt(*stage1ObForNuiPosition_, "stage1");
    case 17:
      return PlayerController::Instance().ClearLeaderSkillCooltime();
    case 31:
      return MarkAt(Scene::Find(kTeamSlot));
    case 32:
      return MarkAt(Scene::Find(kNewUnit));
    case 39:
      return PointAt(*stage2ObForNuiPosition_, "stage2");
    case 41:
      return ChooseHelper();
    case 42:
      bBattleStartFlag_ = false;
      return;
    case 46:
      return tempCloneObject_->SetActive(true);
    case 51:
      return tempCloneObject2_->SetActive(true);
    case 59:
      if (const auto member = Scene::Find(kFirstMember))
        MarkAt(member->Get<TeamEditPlayerUnitItem>()->infoButton);
      return;
    case 66:
      Retag("ConfirmButton", "combineOK");
      return;
  }
}

void TutorialManager::ChooseHelper() {
  for (int i = kSideKicks; i >= 1; --i) {
    const Ref<SceneObject> row = Scene::Find("NPC" + std::to_string(i));
    if (!row || !row->Get<FriendScrollItem>()->IsEnableUse()) continue;
    tempCloneObject_ = row;
    const Ref<UIScrollView> list = row->GetInParents<UIScrollView>();
    list->SetFraction(static_cast<float>(row->SiblingIndex() + 1) /
                      static_cast<float>(row->Parent()->ChildCount()));
    return row->SetTag("friendSelect");
  }
  bNotSelectFriend_ = true;
  NextStep();
}

// These steps wait for a scene, the map or an answer; all others go on at once.
void TutorialManager::ExceptionAction() {
  // A second tap must not ask for the scene again.
  if (std::ranges::count(kDepartures, step_)) touchFocus_->Owner().SetActive(false);
  switch (step_) {
    case 3:
      return CameraShowingMap::Instance().OnShowingMap(1, true, false);
    case 4:
      return OpenBattleLobby(1, SoundManager::STAGE_PUSH);
    case 39:
      return OpenBattleLobby(2, SoundManager::DEFAULT_TAB);
    case 6:
    case 43:
      return StartBattle();
    case 25:
      // Only here, so that the lobby does not start the scenario again at 22.
      UserInfoManager::Instance().TutorialStep = step_;
      return SceneManager::Instance().LoadScene(LOBBY_SCENE, false);
    case 27:
    case 77:
    case 83:
      return Ask(Tagged(), "OnClick");
    case 35:
    case 79:
      return SendStepToServer(step_);
    case 66:
      // The power-up is paid in the answer, so that a lesson whose report is lost is paid once.
      waitTouchUI_->SetActive(false);
      return SendStepToServer(67);
    default:
      PressForPlayer();
      return NextStep();
  }
}

void TutorialManager::PressForPlayer() {
  switch (step_) {
    case 10:
      PlayerController::Instance().SpawnUnit(0);
      return;
    case 14:
      PlayerController::Instance().SigenUpgrade();
      return;
    case 18:
      return PlayerController::Instance().ActiveLeaderSkill();
    case 29:
      return PressAllEditModeButtons(Row().focusObjectTag_);
    case 31:
      return Ask(Scene::Find(kTeamSlot), "OnCharacterClick");
    case 32:
      return Ask(Scene::Find(kNewUnit), "OnClick");
    case 38:
      return CameraShowingMap::Instance().OnShowingMap(2, true, false);
    case 41:
      return Ask(tempCloneObject_, "SelectFriend");
    case 59:
      return OpenUnitPopup();
    case 61:
      if (const auto popup =
              DialogManager::Instance().GetDialog<UnitInfoPanel>(UnitInfoPanel::kName)) {
        return popup->CombineUnit();
      }
      return CLog::Error("UnitInfoPanelDlg error");
    default:
      // A click is a message, which also runs a button's handlers.
      return Ask(Tagged(), "OnClick");
  }
}

void TutorialManager::StartBattle() {
  if (UserInfoManager::Instance().Heart == 0) {
    DialogManager::Instance().AddDialog("DefaultOk", "ペタロが足りないゾ", {}, Dialog::BLACK_MASK);
    return;
  }
  if (std::exchange(bBattleStartFlag_, true)) return;
  Tagged()->Get<BattleStartButton>()->OnClick();
  waitTouchUI_->SetActive(false);
}

void TutorialManager::OpenUnitPopup() {
  const Ref<SceneObject> member = Scene::Find(kFirstMember);
  if (!member) CLog::Error("lobby_unit_teamIndex_0_slot_0 error");
  Ask(member, "OnUnitInfoClick");
  const Ref<SceneObject> popup = DialogManager::Instance().GetDialog(UnitInfoPanel::kName);
  if (!popup) return CLog::Error("UnitInfoPanelDlg error");
  ChangeDialogLayer(*popup, "TutorialUI");
}

void TutorialManager::NetworkAction(int step) {
  switch (step) {
    case 35:
      if (!Tagged()) return;
      Ask(Tagged(), "OnClick");
      return touchFocus_->Owner().SetActive(false);
    case 60:
      CombineUnitSceneManager::Instance().mainPanel->Combine();
      tempCloneObject_ = &CombineUnitSceneManager::Instance().combineAnimationController->Owner();
      return NextStep();
    case 79:
      DrawRareGacha();
      return NextStep();
    case 67:
      Ask(Tagged(), "OnClick");
      return NextStep();
    case 75:
    case 85:
      return NextStep();
  }
}
