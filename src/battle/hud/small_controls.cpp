// SPDX-License-Identifier: GPL-3.0-or-later
// Controls of the battle's interface that only templates name.

#include "battle/flow/game_manager.h"
#include "battle/sides/player_controller.h"
#include "battle/stage/camera_controller.h"
#include "battle/units/unit_manager.h"
#include "platform/engine/binder.h"
#include "platform/ui/ui_grid.h"
#include "platform/ui/ui_label.h"

// Shows the player's resource and its capacity.
class MineralLabel : public Component {
  void Start() override {
    currentLabel_ = Owner().FindChild("current")->Get<UILabel>();
    maxLabel_ = Owner().FindChild("max")->Get<UILabel>();
  }

  void Update() override {
    const PlayerController& player = PlayerController::Instance();
    currentLabel_->SetText(std::to_string(player.GetCurrentSigen()));
    maxLabel_->SetText("/" + std::to_string(player.GetMaxSigen()));
  }

  Ref<UILabel> currentLabel_;
  Ref<UILabel> maxLabel_;
};

// Opens the pause window.
class BattlePauseButton : public Component {
 public:
  void Bind(Binder& bind) override { BIND_METHOD(Pause); }

 private:
  void Pause() { GameManager::Instance().Pause(); }
};

// The two arrows that send the camera home and to the player's front unit.
class BattleArrowSetButton : public Component {
 public:
  void Bind(Binder& bind) override {
    BIND_FIELD(cameraController);
    BIND_METHOD(OnLeftButton);
    BIND_METHOD(OnRightButton);
  }

 private:
  void OnLeftButton() { cameraController->FocusTowerLeft({}); }

  void OnRightButton() {
    const Ref<Unit> front = GameManager::Instance().GetPlayerUnitManager()->GetClosestUnit();
    cameraController->FocusPlayerUnit(front->GetPosition());
  }

  Ref<CameraController> cameraController;
};

// Lays its grid out again once the buttons in it have decided whether to show.
class AutoDelayGridSort : public Component {
  static constexpr float kDelaySeconds = 0.1f;

  void Start() override {
    grid = Get<UIGrid>();
    if (grid) CallAfter(kDelaySeconds, "InvokeSortGrid", [this] { InvokeSortGrid(); });
  }

  void InvokeSortGrid() { grid->Reposition(); }

  Ref<UIGrid> grid;
};

REGISTER_COMPONENT(MineralLabel);
REGISTER_COMPONENT(BattlePauseButton);
REGISTER_COMPONENT(BattleArrowSetButton);
REGISTER_COMPONENT(AutoDelayGridSort);
