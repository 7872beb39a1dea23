// SPDX-License-Identifier: GPL-3.0-or-later
// The lobby's buttons that lead to the other ways to play.

#include "framework/catalogue/sc_comm_valuse.h"
#include "framework/core/scene_manager.h"
#include "framework/dialogs/dialog_manager.h"
#include "framework/player/new_mark_manager.h"
#include "framework/player/user_info_manager.h"
#include "platform/text/format.h"
#include "startup/lobby/lobby_button.h"

// A button that wears a lock below some level.
class LobbyLockedButton : public LobbyButton {
 public:
  void Bind(Binder& bind) override {
    LobbyButton::Bind(bind);
    BIND_FIELD(lockMark_);
  }

 protected:
  void Start() override { lockMark_->SetActive(IsLocked()); }

  // Tells a player below the level what it takes.
  bool Admits() const {
    if (!IsLocked()) return true;
    DialogManager::Instance().AddDialog(
        "DefaultOk", FormatText("{0}レベルからドンパできるゾ。\nガンバレ！", MinLevel()));
    return false;
  }

 private:
  virtual int MinLevel() const = 0;
  bool IsLocked() const { return UserInfoManager::Instance().Level < MinLevel(); }

  Ref<SceneObject> lockMark_;
};

class LobbyInfinityButton : public LobbyLockedButton {
 public:
  void OnClick() override {
    if (Admits())
      SceneManager::Instance().LoadScene(Define::SceneIndex::ENDLESS_BATTLE_LOBBY_SCENE);
  }

 private:
  int MinLevel() const override { return ScCommValuse::Get().minInfinityLevel_; }
};
REGISTER_COMPONENT(LobbyInfinityButton);

// It opens at any level, whatever its lock says.
class LobbyPvpButton : public LobbyLockedButton {
 public:
  void OnClick() override {
    SceneManager::Instance().LoadScene(Define::SceneIndex::PVP_BATTLE_LOBBY_SCENE, false);
  }

 private:
  int MinLevel() const override { return ScCommValuse::Get().minPvpLevel_; }
};
REGISTER_COMPONENT(LobbyPvpButton);

// It is marked while a raid is being fought.
class LobbyRaidPopupButton : public LobbyLockedButton {
 public:
  void OnClick() override {
    if (Admits()) DialogManager::Instance().AddDialog("RaidPopupPanel", "");
  }

  void Bind(Binder& bind) override {
    LobbyLockedButton::Bind(bind);
    BIND_FIELD(newMark_);
  }

 private:
  void OnCreate() override { UserInfoManager::Instance().CheckActiveRaid(); }
  void Update() override { newMark_->SetActive(UserInfoManager::Instance().isActiveRaid); }
  int MinLevel() const override { return ScCommValuse::Get().minRaidLevel_; }

  Ref<SceneObject> newMark_;
};
REGISTER_COMPONENT(LobbyRaidPopupButton);

// Whoever opens the list has seen the new units.
class LobbyUnitListButton : public LobbyButton {
 public:
  void OnClick() override { NewMarks(NewMarkManager::UNIT).IdentifyDataAll(); }
};
REGISTER_COMPONENT(LobbyUnitListButton);

class LobbyGameStartButton : public LobbyButton {
 public:
  void OnClick() override { SceneManager::Instance().LoadScene(sceneIndex); }

  void Bind(Binder& bind) override {
    LobbyButton::Bind(bind);
    BIND_FIELD(sceneIndex);
  }

 private:
  Define::SceneIndex sceneIndex = Define::SceneIndex::BATTLE_LOBBY_SCENE;
};
REGISTER_COMPONENT(LobbyGameStartButton);
