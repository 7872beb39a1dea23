// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Typed access to the parts of a player's record that many functions share.

#include "network/models/keys.h"
#include "network/models/unit_models.h"
#include "server/functions/context.h"

namespace server {

// The step that closes the tutorial.
inline constexpr int kLastTutorialStep = 85;

template <class Model>
Model Load(const Player& player) {
  return player.Read<Model>(Model::kKey);
}

template <class Model>
void Store(const Player& player, const Model& model) {
  player.Write(Model::kKey, model);
}

// Refuses a caller who has no record.
Player RegisteredCaller(const Context& context);

bool IsInTutorial(const Player& player);

// The units in the filled slots, in slot order. Empty when there is no such team.
std::vector<rows::OwnedUnit> TeamMembers(const Player& player, int teamId);

// Refuses when the player's box is full.
void RequireRoomForUnits(const Context& context, const Player& player);

// Experience beyond the unit's level cap is lost.
void TrainUnit(const Context& context, rows::OwnedUnit& unit, int exp);

// The key of a server record that belongs to one player and one thing.
std::string KeyOf(const Player& player, std::string_view thing);

}  // namespace server
