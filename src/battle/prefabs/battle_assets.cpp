// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/prefabs/battle_assets.h"

#include "battle/effects/unit_sound_player.h"
#include "battle/flow/battle_data_controller.h"
#include "battle/missiles/missile.h"
#include "battle/prefabs/battle_asset_paths.h"
#include "battle/units/moveable_unit.h"
#include "battle/waves/enemies_spawn_info.h"
#include "framework/catalogue/skill_masters.h"
#include "framework/catalogue/unit_info_manager.h"
#include "framework/core/zeto_util.h"
#include "framework/player/user_info_manager.h"
#include "framework/services/asset_bundle_manager.h"
#include "platform/engine/clog.h"
#include "platform/engine/picture.h"
#include "platform/engine/resources.h"
#include "platform/engine/sound.h"
#include "platform/engine/sprite.h"
#include "platform/engine/template.h"

namespace {

using Paths = std::vector<std::string>;
using Next = std::function<void(bool loaded)>;
using Action = UnitSoundPlayer::ActionID;

// Fetches what a battle needs in a chain of asynchronous steps and keeps it in the one
// BattleAssets set. The Paths functions work out what to ask for, and the Load functions hand that
// to AssetBundleManager and store the results. The order matters: missile paths are read from the
// loaded unit templates, and effect paths from the loaded units and missiles, so each list is
// built only when its step starts. A step reports true or false to its Next, and the first false
// ends the chain.
constexpr std::array kTowerIds{100002, 110001};
constexpr int kMeteorMissileId = 3;
constexpr std::array kVoicedActions{Action::ATTACK, Action::ATTACK_HIT, Action::DAMAGE,
                                    Action::STUN, Action::CRITICAL};

std::vector<int> NeededUnits() {
  std::vector<int> ids;
  for (const auto& [id, stats] : BattleDataController::Instance().GetUnitInfoData())
    ids.push_back(id);
  // The towers are added without a look for duplicates. An id listed twice does no harm in the
  // caches, where the first asset under a name stays.
  ids.insert(ids.end(), kTowerIds.begin(), kTowerIds.end());
  return ids;
}

std::optional<int> LeaderSkillTypeOf(int unitId) {
  const UnitInfo* unit = UnitInfoManager::Instance().GetUnitInfo(unitId);
  const LeaderSkillInfo* skill =
      unit ? LeaderSkillMaster::GetLeaderSkillInfo(unit->leader_skill_id) : nullptr;
  // An unknown unit and a unit without a known leader skill both give no type, and the callers
  // then leave out the skill's files.
  if (!skill) return std::nullopt;
  return static_cast<int>(skill->type_);
}

Paths UnitPaths() {
  Paths paths;
  for (const int id : NeededUnits()) paths.push_back(BattleAssetPaths::UnitPrefab(id));
  return paths;
}

// By the units in name order, a missile as often as units fire it; loads land in a cache by name.
Paths MissilePaths() {
  Paths paths;
  for (const auto& [name, original] : BattleAssets::Loaded().unitObject_) {
    const Ref<MoveableUnit> unit = original->Get<MoveableUnit>();
    if (!unit || unit->missileId == MoveableUnit::kNoMissile) continue;
    paths.push_back(BattleAssetPaths::MissilePrefab(unit->missileId));
  }
  // A meteor is launched without a unit, so the walk over the units can't be relied on to find its
  // missile.
  paths.push_back(BattleAssetPaths::MissilePrefab(kMeteorMissileId));
  return paths;
}

// In name order and each effect once, the default ones too: effects are cached by name, so neither
// the order of loading nor a second load of the same effect would change what a battle shows.
Paths EffectPaths() {
  Paths paths;
  const auto add = [&paths](const std::vector<int>& ids) {
    for (const int id : ids) {
      const std::string path = BattleAssetPaths::EffectPrefab(id);
      // The linear search keeps the order of first appearance: ids 5, 2, 5 give effect_5 and then
      // effect_2.
      if (std::ranges::count(paths, path) == 0) paths.push_back(path);
    }
  };
  for (const auto& [name, original] : BattleAssets::Loaded().missileObject_) {
    if (const auto missile = original->Get<Missile>()) add(missile->GetEffectIdList());
  }
  for (const auto& [name, original] : BattleAssets::Loaded().unitObject_) {
    if (const auto unit = original->Get<Unit>()) add(unit->GetEffectIdList());
  }
  add(ZetoUtil::GetDefaultEffectListInGame());
  return paths;
}

Paths SoundPaths() {
  Paths paths;
  for (const int id : NeededUnits()) {
    // Each unit adds five paths, and a sixth if it has a leader skill, so ten units ask for 50 to
    // 60 sounds.
    for (const Action action : kVoicedActions) {
      paths.push_back(BattleAssetPaths::UnitSound(UnitSoundPlayer::GetAudioFileName(id, action)));
    }
    if (const auto type = LeaderSkillTypeOf(id)) {
      paths.push_back(BattleAssetPaths::LeaderSkillSound(*type));
    }
  }
  return paths;
}

// The player's leader, and the opponent's in a friend battle.
std::vector<int> LeaderIds() {
  std::vector<int> ids;
  if (const TeamDataPtr team = UserInfoManager::Instance().GetMyTeam()) {
    ids.push_back(team->GetLeaderUnitID());
  }
  BattleDataController& battle = BattleDataController::Instance();
  const auto& opponents = battle.GetFriendBattleUnitData();
  // As an unsigned number a negative index becomes huge, so the one comparison below turns away
  // both -1 and an index past the end.
  const auto slot = static_cast<size_t>(battle.GetFriendBattleLeaderSlotIndex());
  if (slot < opponents.size() && opponents[slot]) ids.push_back(opponents[slot]->UnitId);
  return ids;
}

Paths CutinPaths() {
  Paths paths;
  for (const int id : LeaderIds()) {
    const auto type = LeaderSkillTypeOf(id);
    if (!type) continue;
    paths.push_back(BattleAssetPaths::LeaderSkillCutin(*type));
    paths.push_back(BattleAssetPaths::LeaderSkillText(*type));
  }
  return paths;
}

// Takes an empty error text for success. Otherwise it logs the error under the step's name, and
// the caller only has to pass on false.
bool Failed(const std::string& step, const std::string& error) {
  if (!error.empty()) CLog::Error(step + " - Error : " + error);
  return !error.empty();
}

// The callback holds the cache by reference until the load ends, so the cache must outlive this
// call. The maps of the loaded set do, because a new load replaces their contents and not the maps
// themselves. An asset of another kind than the cache's is left out without an error.
template <class Kind>
void LoadInto(std::map<std::string, std::shared_ptr<Kind>>& cache, Paths paths, std::string failure,
              Next next) {
  AssetBundleManager::LoadSingleAssetbundle(
      std::move(paths), [&cache, failure, next](const auto& output, const std::string& error) {
        if (Failed(failure, error)) return next(false);
        for (const auto& [name, asset] : output) {
          if (auto typed = std::dynamic_pointer_cast<Kind>(asset)) cache.try_emplace(name, typed);
        }
        next(true);
      });
}

void LoadUnits(Next next) {
  LoadInto(BattleAssets::Loaded().unitObject_, UnitPaths(), "UnitLoad Fail", next);
}

void LoadMissiles(Next next) {
  LoadInto(BattleAssets::Loaded().missileObject_, MissilePaths(), "MissileLoad Fail", next);
}

// A missing effect only leaves the battle without it, so this step goes on after a failure.
void LoadEffects(Next next) {
  AssetBundleManager::LoadSingleAssetbundle(
      EffectPaths(), [next](const auto& output, const std::string&) {
        auto& cache = BattleAssets::Loaded().effectObject_;
        for (const auto& [name, asset] : output) {
          const auto original = std::dynamic_pointer_cast<Template>(asset);
          // The first template under a name stays, and a repeat is only logged.
          if (original && !cache.try_emplace(name, original).second) CLog::Log("same key " + name);
        }
        next(true);
      });
}

void KeepBackdrop(const std::vector<AssetPtr>& sheet) {
  // Nothing has been cleared yet, so an empty sheet leaves the former sprites in place.
  if (sheet.empty()) return;
  std::vector<SpritePtr>& sprites = BattleAssets::Loaded().stageBgImage_;
  // LoadBattleAssets carries the former sprites over. Without this line the new ones would be
  // added behind them.
  sprites.clear();
  // The picture itself comes first. The battle reads the colours of its edges as it starts.
  if (const auto picture = std::dynamic_pointer_cast<Picture>(sheet.front())) {
    picture->DecodeBeforeNextStep();
  }
  // Starts at 1, behind the picture. An entry that is not a sprite is stored as none, which keeps
  // the places of the others: entry 3 of the sheet is sprite 2 here.
  for (size_t i = 1; i < sheet.size(); ++i) {
    sprites.push_back(std::dynamic_pointer_cast<Sprite>(sheet[i]));
  }
}

void LoadBackdrop(Next next) {
  const int index = BattleDataController::Instance().GetEnemiesSpawnInfo()->backgroundIndex_;
  AssetBundleManager::LoadMultiAssetbundle(BattleAssetPaths::StageSheet(index),
                                           [next](const auto& output, const std::string& error) {
                                             if (Failed("UnitLoad Fail", error)) return next(false);
                                             if (!output.empty())
                                               KeepBackdrop(output.begin()->second);
                                             next(true);
                                           });
}

void LoadSounds(Next next) {
  LoadInto(BattleAssets::Loaded().unitSound_, SoundPaths(), "UnitLoad Fail", next);
}

void LoadCutins(Next next) {
  LoadInto(BattleAssets::Loaded().generalTexture, CutinPaths(), "GeneralTextureLoadComplete Fail",
           next);
}

void LoadStageObject(Next next) {
  AssetBundleManager::LoadSingleAssetbundle(
      BattleAssetPaths::StagePrefab(), [next](const auto& output, const std::string& error) {
        if (Failed("StageBgMngLoadComplete Fail", error)) return next(false);
        // The stage object was reset at the start of the loading, so it stays none when the load
        // succeeds without any output.
        if (!output.empty()) {
          BattleAssets::Loaded().stageBgMngOb_ =
              std::dynamic_pointer_cast<Template>(output.begin()->second);
        }
        next(true);
      });
}

// A step may ask for what the earlier ones have loaded.
constexpr std::array kSteps{LoadUnits,  LoadMissiles, LoadEffects,    LoadBackdrop,
                            LoadSounds, LoadCutins,   LoadStageObject};

// Starts each step from the callback of the one before, so a step can count on the results of the
// earlier ones. There are seven steps, and index 7 therefore means that all have ended. After a
// false at index 1, the steps from 2 to 6 do not start.
void RunStepsFrom(size_t index, Next onEnded) {
  if (index == kSteps.size()) return onEnded(true);
  kSteps[index]([index, onEnded](bool loaded) {
    if (!loaded) return onEnded(false);
    RunStepsFrom(index + 1, onEnded);
  });
}

}  // namespace

BattleAssets& BattleAssets::Loaded() {
  return PerRun<BattleAssets>();
}

void LoadBattleAssets(std::function<void()> onLoaded, std::function<void()> onFailed) {
  BattleAssets& assets = BattleAssets::Loaded();
  // The new set is built in full before it is assigned, so it can still take the backdrop sprites
  // from the old one. All the other members start empty.
  assets = {.stageBgImage_ = assets.stageBgImage_};
  // Comes after the reset, when the set no longer holds the former assets.
  Resources().UnloadUnused();
  RunStepsFrom(0, [onLoaded, onFailed](bool loaded) {
    if (loaded) return onLoaded();
    // onFailed is empty by default, and calling an empty std::function would throw. onLoaded has
    // no such test and must be given.
    if (onFailed) onFailed();
  });
}
