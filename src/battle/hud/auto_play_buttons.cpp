// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/flow/battle_data_controller.h"
#include "battle/flow/game_manager.h"
#include "battle/sides/player_controller.h"
#include "framework/player/user_info_manager.h"
#include "platform/engine/binder.h"
#include "platform/ui/ui_toggle.h"

// A toggle that lets the AI play the player's side, in the battles that offer it.
class AutoPlayToggle : public Component {
  virtual bool IsOffered(Define::BattleType type) const = 0;

  void Start() override {
    Owner().SetActive(IsOffered(BattleDataController::Instance().GetBattleType()));
    Get<UIToggle>()->onChange.Add(*this, [this] { OnToggleValueChange(); });
  }

  void OnToggleValueChange() { PlayerController::Instance().AutoControl(Get<UIToggle>()->Value()); }
};

// For stages cleared at this difficulty before, and for event steps already reached.
class AutoPlayButton : public AutoPlayToggle {
  bool IsOffered(Define::BattleType type) const override {
    if (type == Define::BattleType::RAID) return false;
    if (GameManager::IsLevelDesignScene()) return true;
    const UserInfoManager& user = UserInfoManager::Instance();
    const GlobalSceneDataManager& global = GlobalSceneDataManager::Instance();
    if (type == Define::BattleType::EVENT) return user.currentEventStep >= global.selectEventStep_;
    return user.GetStageClearInfo(global.selectStage) >=
           BattleDataController::Instance().GetBattleSettingData()->GetStageBattleDifficulty();
  }
};

// For every raid.
class RaidAutoPlayButton : public AutoPlayToggle {
  bool IsOffered(Define::BattleType type) const override {
    return type == Define::BattleType::RAID;
  }
};

REGISTER_COMPONENT(AutoPlayButton);
REGISTER_COMPONENT(RaidAutoPlayButton);
