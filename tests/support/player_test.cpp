// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/player_test.h"

#include "framework/catalogue/catalogue_fill.h"
#include "framework/catalogue/sc_comm_valuse.h"
#include "framework/catalogue/unit_info_manager.h"
#include "framework/player/profile_fill.h"
#include "framework/player/user_info_manager.h"
#include "framework/services/asset_bundle_manager.h"
#include "framework/services/backend_auth_service.h"
#include "network/models/keys.h"
#include "platform/engine/resources.h"
#include "platform/engine/template.h"
#include "rules/content/asset_bundle_function.h"
#include "rules/content/event_function.h"
#include "rules/content/friend_function.h"
#include "rules/content/item_function.h"
#include "rules/content/stage_function.h"
#include "rules/content/system_function.h"
#include "rules/content/unit_function.h"
#include "rules/player/player_function.h"

using namespace APICommand;
using Player = PlayerFunction;

PlayerTest::PlayerTest() {
  // The managers come first, since the loading below fills their instances.
  Instantiate(Resources().LoadTemplate("Common/Managers"));
  // The database is empty, so this login is expected to be refused with NOT_REGIST_PLAYER.
  // Registration follows it, as for a new player.
  Ask<APIPlayerLoginRes>(PLAYER_LOGIN, Player::player_login, {}, {ResponseCode::NOT_REGIST_PLAYER});
  APIPlayerRegistReq registration;
  registration.nickname = "あかり";
  Ask<APIPlayerRegistRes>(PLAYER_REGIST, Player::player_regist, registration);
  // Marks the tutorial as finished in the player's data. Await makes sure that the write is
  // answered before LoadProfile reads the player.
  Await(backend::WriteUserData(
      {{UserKey::kTutorialStep, std::to_string(Define::Constants::TUTORIAL_END_STEP)}}));
  LoadCatalogues();
  LoadProfile();
}

// Fills the client's tables from the server's rules, one request after another. Begin opens the
// filling and has to stay ahead of the calls that add to it.
void PlayerTest::LoadCatalogues() {
  using namespace CatalogueFill;
  Begin();
  // BattleTest reads its lowest levels for raids and endless battles from these values, so they
  // must be set before it opens either. An answer without a row throws at at(0).
  ScCommValuse::Set(
      Ask<APIScCommValuseRes>(SC_COMM_VALUE, EventFunction::sc_comm_value).field.at(0));
  // These rows are what RequireUnitInfo draws on when BattleTest collects the units of a battle.
  UnitInfoManager& units = UnitInfoManager::Instance();
  units.SetUnitInfo(Ask<APIUnitAllRes>(UNIT_ALL, UnitFunction::unit_all).field);
  units.SetCompositionMasterDataRareExp(
      Ask<APICompositionRareExpAllRes>(COMPOSITION_RARE_EXP_ALL, Player::composition_rare_exp_all)
          .field);
  units.SetCompositionMasterDataScPercent(
      Ask<APICompositionScPercentAllRes>(COMPOSITION_SC_PERCENT_ALL,
                                         Player::composition_sc_percent_all)
          .field);
  LeaderSkills(
      Ask<APIUnitLeaderSkillAllRes>(UNIT_LEADER_SKILL_ALL, UnitFunction::unit_leader_skill_all));
  UnitExpTable(Ask<APIUnitExpAllRes>(UNIT_EXP_ALL, UnitFunction::unit_exp_all));
  SellPrices(Ask<APIUnitSellPriceAllRes>(UNIT_SELL_PRICE_ALL, UnitFunction::unit_sell_price_all));
  GrowTypes(Ask<APIUnitGrowTypeValueAllRes>(UNIT_GROW_TYPE_VALUE_ALL,
                                            UnitFunction::unit_grow_type_value_all));
  Items(Ask<APIItemAllRes>(ITEM_ALL, ItemFunction::item_all));
  Treasures(Ask<APITreasureAllRes>(TREASURE_ALL, StageFunction::treasure_all));
  TreasurePositions(Ask<APITeasureFindPositionRes>(TREASURE_FIND_POSITION,
                                                   StageFunction::treasure_find_position));
  Stages(Ask<APIStageStateAllRes>(STAGE_STATE_ALL, StageFunction::stage_state_all));
  // These two belong to ProfileFill but are tables too, so they are loaded once here and
  // LoadProfile can be repeated without them.
  ProfileFill::ExpTable(Ask<APIPlayerExpAllRes>(PLAYER_EXP_ALL, Player::player_exp_all));
  ProfileFill::Tips(Ask<APITipAllRes>(TIP_ALL, SystemFunction::tip_all));
}

// Reads the player's state from the server into the client, and may be called again whenever a
// test has changed records there, as OwnStones does. The login names no expected refusal this
// time, so the player must be registered by now.
void PlayerTest::LoadProfile() {
  using namespace ProfileFill;
  Login(Ask<APIPlayerLoginRes>(PLAYER_LOGIN, Player::player_login));
  Stamina(Ask<APIPlayerHeartRes>(PLAYER_HEART, Player::player_heart));
  ClearedStages(
      Ask<APIPlayerStageClearInfoRes>(PLAYER_STAGE_CLEAR_INFO, Player::player_stage_clear_info));
  UpgradeLevels(
      Ask<APIPlayerUpgradeLevelAllRes>(PLAYER_UPGRADE_LEVEL_ALL, Player::player_upgrade_level_all));
  Units(Ask<APIPlayerUnitAllRes>(PLAYER_UNIT_ALL, Player::player_unit_all));
  Teams(Ask<APIPlayerTeamAllRes>(PLAYER_TEAM_ALL, Player::player_team_all));
  // Collections is the one filler here that lives in CatalogueFill. Items and Treasures exist in
  // both namespaces; unqualified, they mean those of ProfileFill in this method and those of
  // CatalogueFill in LoadCatalogues.
  CatalogueFill::Collections(
      Ask<APICollectionAllRes>(COLLECTION_ALL, ItemFunction::collection_all));
  Items(Ask<APIPlayerItemAllRes>(PLAYER_ITEM_ALL, Player::player_item_all));
  Treasures(Ask<APIPlayerTreasureAllRes>(PLAYER_TREASURE_ALL, Player::player_treasure_all));
  Events(Ask<APIEventAllRes>(EVENT_ALL, EventFunction::event_all));
  Friends(Ask<APIFriendAllRes>(FRIEND_ALL, FriendFunction::friend_all));
}

// The constructor does not call this; a test that needs the archives does so itself, as BattleTest
// does before it saves its pictures. Each row gives the manager one path with its version.
void PlayerTest::LoadArchiveList() {
  const auto archives =
      Ask<APIAssetbundleAllRes>(APICommand::ASEETBUNDLE_ALL, AssetBundleFunction::assetbundle_all);
  for (const rows::Archive& archive : archives.field) {
    AssetBundleManager::AddBundleInfo(archive.path, archive.version);
  }
}
