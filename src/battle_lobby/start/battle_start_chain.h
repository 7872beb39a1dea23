// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "battle_lobby/start/battle_stamina.h"
#include "platform/engine/asset.h"
#include "platform/engine/component.h"

// The road from a wish to fight a stage, a raid or an event step to the server's leave to begin:
// checks the stamina and the unit box, fills a new battle set-up and sends the start command. The
// input mask is up meanwhile. Each run ends in exactly one of the hooks below.
class BattleStartChain : public Component {
 public:
  // What the player has chosen. The battle itself is GlobalSceneDataManager's.
  struct Order {
    Define::BattleDifficulty difficulty = Define::BattleDifficulty::NORMAL;
    std::string helperId;  // empty for none
    PicturePtr helperPicture;
    std::vector<int> items;
  };
  enum class Stop { kFailed, kUnitCap, kNoStamina, kVideoDeclined, kRaidRefused };

  // The pause between an accepted start and the loading scene.
  static constexpr float kSendOffSeconds = 0.8f;

  static bool IsUnitBoxFull();

  // A free battle skips the stamina test. Does nothing while a run is under way.
  void Run(Order order, bool freeBattle);

  // The set-up is complete, and the mask stays up.
  std::function<void()> onAccepted;
  // The mask is down, and the player has closed the message if there was one.
  std::function<void(Stop)> onStopped;
  // A video has paid for the battle, which is now to be run as a free one.
  std::function<void()> onStaminaGranted;

 private:
  Task CheckStamina();
  void OfferVideo(DateTime serverTime);
  void PlayGetHeart(const std::string& buttonId);
  Task RewardHeart();

  void CreateSetUp();
  Task LoadHelperTeam();
  void LoadWaves();
  Task LoadTableWaves();
  Task LoadRaidWaves();
  Task LoadUnits(std::string waveText);

  Task StartStage();
  Task StartEvent();
  Task StartRaid();
  void Settle(const auto& answer);
  void Refuse(int code);

  void Halt(Stop reason);
  void HaltWith(std::string_view message, Stop reason);

  Order order_;
  Define::BattleType type_ = Define::BattleType::STAGE;
  bool running_ = false;
};
