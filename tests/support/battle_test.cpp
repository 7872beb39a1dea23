// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/battle_test.h"

#include "battle/flow/game_manager.h"
#include "battle/prefabs/battle_assets.h"
#include "framework/catalogue/sc_comm_valuse.h"
#include "framework/catalogue/unit_info_manager.h"
#include "framework/core/scene_manager.h"
#include "framework/player/user_info_manager.h"
#include "framework/services/asset_bundle_manager.h"
#include "network/models/keys.h"
#include "network/records/arena_records.h"
#include "platform/engine/resources.h"
#include "platform/time/device_clock.h"
#include "platform/web/network.h"
#include "rules/content/raid_battle_function.h"
#include "rules/content/stage_function.h"

namespace {

// The faces and icons that a real start-up saves as files.
void SaveButtonPictures() {
  // The file name is what follows the last slash, with ".png" put back on, so a listed path that
  // ends in "/7" is saved as "7.png". A path without a slash is kept whole, since npos + 1 is 0.
  const auto save = [](const char* resources, const char* folder) {
    for (const std::string& path : ListResources(resources, ".png")) {
      const std::string name = path.substr(path.rfind('/') + 1) + ".png";
      AssetBundleManager::SaveTexture(*Resources().LoadPicture(path), folder, name);
    }
  };
  save("AB/Texture/UnitPhotos", "UnitPhotos/");
  save("AB/Texture/LeaderSkill/Icon", "LeaderSkill/");
}

int TeamId() {
  return UserInfoManager::Instance().GetMyTeam()->teamId;
}

// Every start answer nests its token the same way, so one template serves all battle types. An
// answer without rows throws at the first at(0), which stops the test before a battle begins with
// no token.
std::string TokenOf(const auto& startAnswer) {
  return startAnswer.field.at(0).battle_log.at(0).battle_token;
}

}  // namespace

BattleTest::BattleTest() : sent_(std::make_shared<std::vector<wire::Request>>()) {
  LoadArchiveList();
  SaveButtonPictures();
  // The hook holds its own share of the list, so it still has somewhere to write if a request goes
  // out after this object is gone. It is set last, which keeps the sign-in and the loading above
  // out of what Sent finds.
  Network::Get().onSend = [sent = sent_](const wire::Request& request) {
    sent->push_back(request);
  };
}

// Call this before PrepareBattle: the set-up takes its spawn list and its unit data from waves_ at
// that moment. Every enemy added here has level 1.
void BattleTest::AddWave(int unitId, int amount, int batches, float seconds,
                         std::vector<Condition> conditions) {
  waves_.enemiesSpawnInfo.push_back({.idEnemy_ = unitId,
                                     .spawnAmount_ = amount,
                                     .level_ = 1,
                                     .spawnRepeatTime_ = seconds,
                                     .spawnRepeat_ = batches,
                                     .conditions_ = std::move(conditions)});
}

// Unique ids are 1000 plus the unit id, so units 1, 2 and 3 become 1001, 1002 and 1003. A unit
// named twice in one team gets the same unique id twice.
BattleSettingData::Team BattleTest::TeamOf(const std::vector<int>& unitIds, int level) {
  constexpr int kFirstUniqueId = 1000;
  BattleSettingData::Team team;
  for (const int id : unitIds) {
    team.push_back(id ? std::make_shared<PlayerUnitData>(kFirstUniqueId + id, id, 0, level, 0)
                      : nullptr);
  }
  // Fills the team up with empty slots, or cuts it, to the fixed size. EquipTeam indexes every
  // slot up to that size.
  team.resize(PlayerTeamData::MAX_UNIT_SLOT);
  return team;
}

// Puts the team into the client's profile, where the unit list and the list of unique ids have to
// agree slot by slot. A unique id of 0 marks an empty slot.
void BattleTest::EquipTeam(const BattleSettingData::Team& units) const {
  PlayerTeamData& team = *UserInfoManager::Instance().GetMyTeam();
  team.myTeamUnitDataList = units;
  for (int slot = 0; slot < PlayerTeamData::MAX_UNIT_SLOT; ++slot) {
    team.myTeamUnitListByUniqueId[slot] = units[slot] ? units[slot]->UniqueID : 0;
  }
  team.SetLeaderSlot(0);
}

// The set gives each unit one entry however often it appears: a team of 1, 2, 3 against two waves
// of 10001 needs four. The 0 of an empty slot is taken out, as it names no unit.
std::vector<UnitInfo> BattleTest::UnitsInBattle() const {
  std::set<int> ids(team_.begin(), team_.end());
  ids.erase(0);
  for (const EnemySpawnInfo& wave : waves_.enemiesSpawnInfo) ids.insert(wave.idEnemy_);
  if (helper_) {
    for (const UnitDataPtr& unit : helper_->GetTeamUnitList()) ids.insert(unit->UnitId);
  }
  std::vector<UnitInfo> units;
  for (const int id : ids) units.push_back(UnitInfoManager::Instance().RequireUnitInfo(id));
  return units;
}

// Stage 1 matches the selectStage that PrepareBattle sets, so client and server mean the same
// stage.
std::string BattleTest::OpenStage() {
  APIStageBattleStartReq request;
  request.stage_id = 1;
  request.difficulty = 1;
  request.player_team = TeamId();
  return TokenOf(Ask<APIStageBattleStartRes>(APICommand::STAGE_BATTLE_START,
                                             StageFunction::stage_battle_start, request));
}

// The player's level is first raised on the server to the lowest one that endless battles ask for.
// This start goes through the client's own NetworkProcesser, and Await runs frames until it is
// answered.
std::string BattleTest::OpenEndless() {
  host_->WriteRecord(UserKey::kLevel, std::to_string(ScCommValuse::Get().minInfinityLevel_));
  APIInfinityBattleStartReq request;
  request.player_team = TeamId();
  return TokenOf(*Await(NetworkProcesser::Request<APIInfinityBattleStartRes>(
      APICommand::INFINITY_BATTLE_START, request)));
}

// Wins stages until a boss appears.
std::string BattleTest::OpenRaid() {
  // Bounds the search. If no win brings a boss, the loop simply ends, and at(0) on an empty raid
  // list below throws.
  constexpr int kMostWins = 60;
  for (int wins = 0; wins < kMostWins; ++wins) {
    // Level and hearts are written anew before each round, so up to 60 starts do not depend on
    // what the last one left.
    host_->WriteRecord(UserKey::kLevel, std::to_string(ScCommValuse::Get().minRaidLevel_));
    host_->WriteRecord(UserKey::kHeart, "5");
    APIStageBattleEndReq win;
    win.battle_result = static_cast<int>(Define::BattleResult::WIN);
    // Each win opens a stage of its own, because the end must carry the token of a started battle.
    win.battle_token = OpenStage();
    const auto end = Ask<APIStageBattleEndRes>(APICommand::STAGE_BATTLE_END,
                                               StageFunction::stage_battle_end, win);
    if (end.field.at(0).is_raid.at(0)) break;
  }
  APIRaidBattleStartReq request;
  request.raid_uuid =
      Ask<APIRaidAllRes>(APICommand::RAID_ALL, StageFunction::raid_all).field.at(0).raid_uuid;
  request.player_team = TeamId();
  return TokenOf(Ask<APIRaidBattleStartRes>(APICommand::RAID_BATTLE_START,
                                            RaidBattleFunction::raid_battle_start, request));
}

// Types other than these three get a fixed token that no server call has given out, so they are
// played on the client alone.
std::string BattleTest::OpenOnServer(Define::BattleType type) {
  if (type == Define::BattleType::STAGE) return OpenStage();
  if (type == Define::BattleType::INFINITY_BATTLE) return OpenEndless();
  if (type == Define::BattleType::RAID) return OpenRaid();
  return "unknown-to-the-server";
}

// Fills the controller's record from the fields as they are now; later changes to team_, waves_,
// helper_ or status_ need another call. The server is asked within this call, so for a raid all
// the stage wins on the way to the boss happen here. The reference is to the controller's own
// record, which the caller may add to until the scene loads.
BattleSettingData& BattleTest::PrepareBattle(Define::BattleType type) {
  GlobalSceneDataManager::Instance().currentBattleType = type;
  GlobalSceneDataManager::Instance().selectStage = 1;
  const BattleSettingData::Team team = TeamOf(team_, teamLevel_);
  EquipTeam(team);

  BattleSettingData& setUp = *BattleDataController::Instance().CreateBattleSettingData(type);
  setUp.SetBattleToken(OpenOnServer(type));
  setUp.SetFriendTeamData(helper_);
  setUp.SetEnemiesSpawnInfo(waves_);
  setUp.SetUnitMasterData(UnitsInBattle());
  setUp.SetPlayerUnitData(team);
  setUp.SetUserStatus(status_);
  return setUp;
}

// The scene is asked for only in the callback, once the battle's assets are there. The script then
// waits for it, and two more frames step its objects before the test goes on.
void BattleTest::LoadBattleScene() {
  LoadBattleAssets(
      [] { SceneManager::Instance().LoadScene(Define::SceneIndex::BATTLE_SCENE, false); });
  Play("until scene Battle 60");
  RunFrames(2);
}

void BattleTest::EnterBattle(Define::BattleType type) {
  PrepareBattle(type);
  LoadBattleScene();
}

// The video's time is 60 seconds before the test's virtual clock, not the machine's. All of this
// is written on the server, so LoadProfile has to come last to bring it to the client.
void BattleTest::OwnStones(int stones) {
  const std::string now = DeviceClock::UtcNow().AddSeconds(-60).ToString();
  PlayerVideo times;
  times.field.emplace_back().battle_loose = now;
  host_->WriteRecord(UserKey::kVideoCooldown, json::Write(times));
  host_->WriteRecord(UserKey::kAndroidSeal, std::to_string(stones));
  host_->WriteRecord("android_seal_free", "0");
  LoadProfile();
}

UnitManager& BattleTest::Players() {
  return *GameManager::Instance().GetPlayerUnitManager();
}

UnitManager& BattleTest::Enemies() {
  return *GameManager::Instance().GetEnemyUnitManager();
}

// The damage is the health that is left at this moment, so it also fells a tower that was hurt
// before.
void BattleTest::FellTower(UnitManager& side) {
  side.GetTowerUnit()->Damage(side.GetTowerUnit()->GetHp());
}

std::vector<std::string> BattleTest::Sent(std::string_view command) const {
  std::vector<std::string> bodies;
  for (const wire::Request& request : *sent_) {
    // Target and body are searched as one text, so the command may stand in either. It is a plain
    // substring search: a longer command that contains this one is found too.
    if ((request.target + request.body).find(command) != std::string::npos) {
      // JSON that was sent as a string inside JSON reads \"a\":1; without the backslashes a test
      // can look for "a":1. Only the copy is changed.
      std::erase(bodies.emplace_back(request.body), '\\');
    }
  }
  return bodies;
}
