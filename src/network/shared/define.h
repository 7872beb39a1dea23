// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "network/shared/define_enums.h"

// The game's shared constants. The messages are in string_message.h.
namespace Define {

namespace Constants {

// Unit ids.
inline constexpr int PLAYER_TOWER = 100002;
inline constexpr int ENEMY_TOWER = 110001;
// Both tower ids, 100002 and 110001, lie above this bound, so comparing an id with it alone does
// not tell the player's tower from the enemy's.
inline constexpr int UNIT_ENEMY_INDEX_BEGIN = 10000;

// Battle. Times are in seconds.
inline constexpr float TIME_FREEZE = 9.0f;
inline constexpr float TIME_FREEZE_ANIMATION = 1.0f;
inline constexpr float TIME_INVENCIBLE = 10.0f;
inline constexpr float TIME_SLOW_DOWN = 15.0f;
inline constexpr float SLOW_DOWN_VALUE = 0.2f;
inline constexpr float TIME_SHOW_BLINKING = 2.0f;
inline constexpr float TIME_HURRY_UP = 60.0f;
inline constexpr float TIME_SECOND_HURRY_UP = 120.0f;
inline constexpr float TIME_THIRD_HURRY_UP = 180.0f;
inline constexpr int NUM_SKILLS = 5;
// The numbering matches EASY, HARD and VERY_HARD in game_values.h, although 1 is called NORMAL
// here. Renumber one set only together with the other.
inline constexpr int STAGE_DIFFICULTY_NORMAL = 1;
inline constexpr int STAGE_DIFFICULTY_HARD = 2;
inline constexpr int STAGE_DIFFICULTY_VERY_HARD = 3;
inline constexpr float MIN_UNIT_MOVE_SPEED = 1.3f;
inline constexpr float MAX_UNIT_MOVE_SPEED = 2.8f;

// Pictures and screens.
inline constexpr float MAP_SCALE_SPRITE = 0.8f;
inline constexpr float BACKGROUND_SCALE_SPRITE_X = 1.25f;
inline constexpr float BACKGROUND_SCALE_SPRITE_Y = 1.25f;
inline constexpr float BACKGROUND_OBJECT_SCALE_SPRITE = 1.25f;
inline constexpr int STANDARD_HEIGHT = 1080;
inline constexpr int NETWORK_DLG_RETRY_COUNT = 2;
inline constexpr float UNIT_BODY_TEXTURE_SCALEFIX = 0.8f;
inline constexpr float UNIT_TEXTURE_TO_BG_SCALE = 0.9f;
inline constexpr float SHOW_UNIT_INFO_PRESS_TIME = 0.5f;

// Units and teams.
inline constexpr int MAX_RARE = 5;
// Slots run from MIN_UNIT_SLOT_NUMBER, 1, to MAX_UNIT_SLOT_NUMBER, 5, in game_values.h, so 0 never
// clashes with a real slot.
inline constexpr int NONE_UNIT_SLOT_INDEX = 0;
// Equals MAX_SC_COUNT times SPECIAL_COMPOSITION_LEVEL in game_values.h, 10 * 5. UnitLevelCap does
// not read this number, so a change there has to be repeated here.
inline constexpr int SC_UNLIMIT_LEVEL_MAX = 50;
inline constexpr int MAX_TEAM_CAPACITY = 5;

// The player.
inline constexpr int DIAMONS_AMOUNT_LEVELUP = 3;
// Recovery over time stops at this count, but a player can hold more: Recover leaves a larger
// count alone, and GAME_VALUE::MAX_HEART is 999. Recover takes its limit from
// TemplateText::MAX_HEART_COUNT, so the two must stay equal.
inline constexpr int MAX_HEART_COUNT = 5;
// The time for one heart, equal to TemplateText::HEART_RECOVERY_SEC, by which Recover counts.
// Going from 0 to 5 hearts takes 5 * 1200 = 6000 seconds. A countdown based on this number would
// drift from the stored recovery if the two differed.
inline constexpr int HEART_CHARGE_SECOND = 1200;
inline constexpr int RAID_HEART_CHARGE_SECOND = 3600;
inline constexpr int MIN_NICKNAME_LENGTH = 2;
inline constexpr int MAX_NICKNAME_LENGTH = 10;
inline constexpr int PUBLIC_CODE_LENGTH = 8;
inline constexpr int PLAYER_CODE_LENGTH = 16;
inline constexpr int TUTORIAL_END_STEP = 85;
inline constexpr int MAX_SEAL_COUNT = 9999;
// Two lengths are listed, so a test against PLAYER_CODE_LENGTH alone would turn away a code of 15.
inline constexpr std::array<int, 2> PLAYER_CODE_LENGTH_LIST = {15, 16};

// The sets of loading tips.
inline constexpr std::array<int, 2> TIP_TYPE = {1, 2};

// Names, for FormatText with a number.
inline constexpr char STAGE_SPAWN_INFO_FILE_NAME_FORMAT[] = "EnemiesSpawnInfo{0}";
inline constexpr char STAGE_ENEMY_ID_LIST_FILE_NAME_FORMAT[] = "EnemiesIdList{0}";
inline constexpr char UNIT_PREFAB_NAME_FORMAT[] = "unit_{0}";
inline constexpr char MISSILE_PREFAB_NAME_FORMAT[] = "missile_{0}";
inline constexpr char EFFECT_PREFAB_NAME_FORMAT[] = "effect_{0}";
// A pattern like its neighbours, although its name lacks FORMAT: used unformatted, it would leave
// {0} in the file name.
inline constexpr char BATTLE_LOG_FILE_NAME[] = "battlelog_{0}";
inline constexpr char TEAM_EDIT_CHARA_BOX_FORMAT[] = "chara_info_board_{0}";
inline constexpr char SMALL_CHARA_BOX_FORMAT[] = "small_chara_board_{0}";
inline constexpr char WAKU_FORMAT[] = "star{0}board";
inline constexpr char WAKU_FORMAT_FRAME[] = "star{0}board_front";
inline constexpr char WAKU_FORMAT_INUSE[] = "star{0}board_used";
inline constexpr char UI_BG_STAGE_FORMAT[] = "bg_stage_{0}";

}  // namespace Constants

namespace ResourcePath {
// The paths in this namespace end in a slash, so a file name can be appended directly.
inline constexpr char TEXTURE_PATH[] = "Texture/";
inline constexpr char SPRITE_STAGE_PATH[] = "Sprites/Stage/";
inline constexpr char SPRITE_MAP_PATH[] = "Sprites/Map/";
inline constexpr char SPRITE_NUMBERS_PATH[] = "Sprites/Map/numbers/";
inline constexpr char SETTING_PATH[] = "Setting/";
inline constexpr char SPRITE_TOWER[] = "Assets/Resources/Tower/";
inline constexpr char SPRITE_SUPA_VORDE[] = "Assets/Resources/Sprites/Effects/Skills/SupaVorde/";
inline constexpr char UNIT_PHOTO_TEXTURE[] = "Assets/SpriteResources/UnitPhotos/";
inline constexpr char SPRITE_TOWER_PATH[] = "Assets/SpriteResources/Units/Tower/towerLine/";
inline constexpr char ASSETBUNDLE_PATH[] = "Assets/ABResource/Resources/";
inline constexpr char RES_SPRITE[] = "AB/Sprite/";
inline constexpr char RES_PREFAB[] = "AB/Prefab/";
inline constexpr char RES_TEXTURE[] = "AB/Texture/";
inline constexpr char RES_SOUND[] = "AB/Sound/";
inline constexpr char REMOTE_ASSETBUNDLE_PATH[] = "AssetBundle/";
inline constexpr char STREAMING_ASSETBUNDLE_PATH[] = "AssetBundle/";
}  // namespace ResourcePath

namespace HeartType {
// These are character arrays, so == between two of them compares addresses. Compare the text
// through std::string_view or std::string.
inline constexpr char HEART[] = "HEART";
inline constexpr char RAID_HEART[] = "RAID_HEART";
}  // namespace HeartType

}  // namespace Define
