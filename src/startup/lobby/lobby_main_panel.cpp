// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/lobby/lobby_main_panel.h"

#include "battle/prefabs/prefab_manager.h"
#include "battle_lobby/loading/battle_loading_main.h"
#include "framework/catalogue/sc_comm_valuse.h"
#include "framework/core/global_scene_data_manager.h"
#include "framework/core/scene_manager.h"
#include "framework/dialogs/dialog_manager.h"
#include "framework/player/user_info_manager.h"
#include "framework/services/ad_banner.h"
#include "framework/services/sound_manager.h"
#include "network/shared/define.h"
#include "network/shared/string_message.h"
#include "network/shared/template_text.h"
#include "platform/engine/binder.h"
#include "platform/engine/clog.h"
#include "platform/engine/resources.h"
#include "platform/storage/preferences.h"
#include "platform/ui/ui_label.h"
#include "startup/lobby/lobby_event_stage_button.h"
#include "startup/lobby/world_notice_dlg.h"
#include "startup/map/camera_showing_map.h"
#include "startup/tutorial/tutorial_manager.h"

namespace {

constexpr int kAfterFirstTutorialBattle = 21;
constexpr int kAfterSecondTutorialBattle = 54;

// The stored step, and the one at which the tutorial goes on. A skip that was cut off after its
// second rung leaves 36; it goes on there too, or the player would never finish the tutorial nor
// see the features that wait for its end.
constexpr std::pair<int, int> kTutorialRestarts[] = {{0, 1},   {1, 1},   {21, 22}, {35, 36},
                                                     {36, 36}, {54, 55}, {67, 74}, {70, 74},
                                                     {75, 76}, {79, 84}, {80, 84}, {83, 84}};

void FreeBattleMemory() {
  PrefabManager::Instance().Clear();
  BattleLoadingMain::Clear();
  Resources().UnloadUnused();
  SoundManager::Instance().StopEffectLoopAll();
}

// A battle of the tutorial: the stored steps that lead into it, its stage, and the step that the
// result screen reports after it.
struct TutorialBattle {
  int firstStored;
  int lastStored;
  int stageId;
  int reported;
};
constexpr TutorialBattle kTutorialBattles[] = {{0, 1, 1, kAfterFirstTutorialBattle},
                                               {35, 36, 2, kAfterSecondTutorialBattle}};

// The server moves the furthest stage on when it settles a first win, in the same write as the pay;
// the step after the battle is a later request, which a stopped game may never have sent.
bool ResumeAfterSettledBattle(const UserInfoManager& user) {
  for (const TutorialBattle& battle : kTutorialBattles) {
    if (user.TutorialStep < battle.firstStored || user.TutorialStep > battle.lastStored) continue;
    if (user.CurrentStage <= battle.stageId) return false;
    TutorialManager::Instance().StartAfterSettledBattle(battle.reported);
    return true;
  }
  return false;
}

void ResumeTutorial(const UserInfoManager& user) {
  if (ResumeAfterSettledBattle(user)) return;
  const int storedStep = user.TutorialStep;
  for (const auto& [stored, restart] : kTutorialRestarts) {
    if (stored == storedStep) return TutorialManager::Instance().StartToStep(restart);
  }
}

void TellOfAbandonedBattle() {
  if (!Preferences::HasKey(TemplateText::BATTLE_MAINTENANCE)) return;
  Preferences::DeleteKey(TemplateText::BATTLE_MAINTENANCE);
  DialogManager::Instance().AddDialog("DefaultOk", Define::StringMessage::BATTLE_MAINTENANCE_QUIT,
                                      {}, Dialog::BLACK_MASK);
}

}  // namespace

void LobbyMainPanel::OnEnable() {
  if (UserInfoManager::Instance().GetHelperList().empty()) RequestHelpers();
}

void LobbyMainPanel::Start() {
  UserInfoManager& user = UserInfoManager::Instance();
  ShowWidgets();
  FreeBattleMemory();
  if (const Ref<AdBanner> adBanner = Scene::FindFirst<AdBanner>()) adBanner->HideBanner();
  ResumeTutorial(user);
  user.CurrentStage = std::min(user.CurrentStage, ScCommValuse::Get().lastStage_);
  SoundManager::Instance().PlayAssetbundleBGM(SoundManager::LOBBY);

  FillRefreshQueue();
  const bool fromNotices =
      SceneManager::Instance().prevSceneIndex_ == Define::SceneIndex::NOTICE_SCENE;
  if (user.IsTutorialOver() && fromNotices) RequestNews();
  RequestRefresh();
  LoadDailyMissionList();
  if (missionBeginnerButton->IsActiveSelf()) LoadBeginnerMissionList();

  FollowPreviousScene();
  TellOfAbandonedBattle();
  GlobalSceneDataManager::Instance().isReachLobby = true;
}

// From the first frame, and until the tutorial ends in the lobby.
void LobbyMainPanel::Update() {
  const bool quiet = !UserInfoManager::Instance().IsTutorialOver();
  if (tipBubble_->IsActiveSelf() == quiet) tipBubble_->SetActive(!quiet);
}

void LobbyMainPanel::ShowWidgets() {
  const UserInfoManager& user = UserInfoManager::Instance();
  TurnOffNewIcon(MissionAllCompleted::NONE);
  TurnOffNewIconBeginner();
  backButton_->SetActive(false);
  groupButtnNewMark_->SetActive(false);
  treasureButtnNewMark_->SetActive(false);
  raidButton_->SetActive(false);
  if (GlobalSceneDataManager::Instance().bOpenEventStage) eventStageButton_->SetActive(true);
  treasureUp_->SetActive(user.isTreasureUp);
  levelLabel_->SetText(fmt::format("LV {}", user.Level));
  tipTextLabel_->SetText(user.RandomBothTip(Define::Constants::TIP_TYPE[0]));
  Update();
  worldNoticeBoard_->SetNotices(GlobalSceneDataManager::Instance().notificationEventMsgList);
}

// Whoever comes back from the way into a battle, or out of one, finds the map again.
void LobbyMainPanel::FollowPreviousScene() {
  using enum Define::SceneIndex;
  const UserInfoManager& user = UserInfoManager::Instance();
  SceneManager& scenes = SceneManager::Instance();
  CameraShowingMap& map = CameraShowingMap::Instance();
  const Define::SceneIndex previous = scenes.prevSceneIndex_;

  if (user.TutorialStep == kAfterFirstTutorialBattle) {
    CLog::Log("Back to Home from Battle Result");
    scenes.prevStage_ = user.CurrentStage;
    map.OnRevealMap();
  } else if (previous == BATTLE_RESULT_SCENE && user.TutorialStep != kAfterSecondTutorialBattle) {
    CLog::Log("Back to Home from Battle Result");
    map.OnRevealMap();
    AfterBattle();
  } else if (previous == BATTLE_LOBBY_SCENE && !user.isDirectBackHome_) {
    CLog::Log("Back to Home from Battle Lobby");
    map.OnRevealMap();
  } else if (previous == BATTLE_SCENE) {
    map.OnRevealMap();
  }
}

void LobbyMainPanel::Bind(Binder& bind) {
  BIND_FIELD(levelLabel_);
  BIND_FIELD(eventStageButton_);
  BIND_FIELD(worldNoticeBoard_);
  BIND_FIELD(treasureUp_);
  BIND_FIELD(lobbyEventStageButton);
  BIND_FIELD(groupButtnNewMark_);
  BIND_FIELD(giftButtnNewMark_);
  BIND_FIELD(treasureButtnNewMark_);
  BIND_FIELD(friendNewMark_);
  BIND_FIELD(tipTextLabel_);
  BIND_FIELD(tipBubble_);
  BIND_FIELD(raidButton_);
  BIND_FIELD(backButton_);
  BIND_FIELD(missionButton);
  BIND_FIELD(missionBeginnerButton);
  BIND_METHOD(OnMissionClick);
  BIND_METHOD(OnBeginnerMissionClick);
  BIND_METHOD(OnAreaSelectionClick);
  BIND_METHOD(LoadMissionList);
  BIND_METHOD(ReplaceMissionPopupToCompleted);
}

REGISTER_COMPONENT(LobbyMainPanel);
