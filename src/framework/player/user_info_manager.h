// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <set>

#include "framework/player/friend_info.h"
#include "framework/player/player_team_data.h"
#include "network/models/player_models.h"
#include "network/models/system_models.h"
#include "platform/engine/asset.h"
#include "platform/engine/singleton.h"
#include "platform/text/ordered_map.h"

struct Answer;
namespace json {
class Value;
}

// The player's profile in memory. The record itself lives on the backend: the profile is filled at
// each sign-in (profile_fill.h), and screens copy into it what later answers say.
class UserInfoManager : public Singleton<UserInfoManager> {
 public:
  using UnitMap = OrderedMap<std::int64_t, UnitDataPtr>;

  // Identity and progress.
  std::string DeviceUniqueIdentifier;
  std::string PlayerId;
  std::string FacebookId;
  std::string PublicCode;
  std::string Nickname;
  int Level = 0;
  int Exp = 0;
  int CurrentStage = 0;  // the furthest one reached
  int ProfileUnitId = 0;
  int TutorialStep = 0;
  std::vector<int> userExpTable_;
  bool IsTutorialOver() const;
  void SetUserExpTable(std::vector<int> table) { userExpTable_ = std::move(table); }
  const std::vector<int>& GetUserExpTable() const { return userExpTable_; }

  // Currencies, each as a paid and a free balance.
  int Coin = 0;
  int FreeCoin = 0;
  int Seal = 0;
  int FreeSeal = 0;
  int TotalCoin() const { return Coin + FreeCoin; }
  int TotalSeal() const { return Seal + FreeSeal; }
  // Copy the balances from any answer row that has them.
  void TakeCoins(const auto& row) {
    Coin = row.coin;
    FreeCoin = row.coin_free;
  }
  void TakeSeals(const auto& row) {
    Seal = row.android_seal;
    FreeSeal = row.android_seal_free;
  }
  // Only in memory, and the free balance first.
  void DecreaseCoin(int coin);
  void DecreaseSeal(int seal);
  void SendCurrencyCheck();
  void UpdateStatisticCoin() const;
  void UpdateStatisticSeal() const;

  // Stamina and timed goods. Durations are seconds.
  int Heart = 0;
  int RaidHeart = 0;
  int LeftHeartChargeSec = 0;
  int LeftRaidHeartChargeSec = 0;
  int ClearTicket = 0;
  int RemainMonthlyTicketSec = 0;
  std::string BoosterCategory;
  int BoosterSec = 0;  // 0 while no booster runs
  DateTime boosterTimeStamp_;
  DateTime boosterExpiry_at_;
  DateTime lastLoginTime_;  // the server's time at the last sign-in or stamina check
  DateTime shopTimeStamp_;
  DateTime missionTimeCount_;
  DateTime LastLoginTime() const { return lastLoginTime_; }
  void SendHeartCheck();
  int GetLeftFullyHeartRecoverySec() const;
  int GetLeftAdsGashaPremiumSec() const;
  // Sends "server_time/"; the callback reads an APIServerTimeRes.
  void UpdateNowServerTime(std::function<void(const Answer&)> callback);

  // Rewarded videos. A timer above its cool time is parked, which means that the video is ready.
  PlayerVideo player_video_cooldown_list;
  float remain_time_video_battle_loose = 0;
  float remain_time_video_raid_heart = 0;
  bool isVideo = true;
  bool isVideoRaidHeart = true;
  float DeltaTimeVideoShopDia = 0;
  float DeltaTimeVideoShopCoin = 0;
  float DeltaTimeVideoShopHeart = 0;
  bool isVideoShopDia = true;
  bool isVideoShopHeart = true;
  bool isVideoShopCoin = true;
  int watch_video_in_match_count = 0;
  float boosterVideoCoolTimeOffset_ = 0;
  // What one of the two timers is set to when its video was last watched this long ago.
  static float VideoTimerAfter(double elapsed, float coolTime);

  // Flags that screens leave for one another.
  bool MissionDailyCompleted = false;
  bool MissionWeeklyCompleted = false;
  bool MissionNormalCompleted = false;
  bool MissionAllCompleted = false;
  bool isTreasureUp = false;
  bool isDirectBackHome_ = false;
  bool isActiveRaid = false;
  int currentEventStep = 0;
  void CheckActiveRaid();

  // Event logs. Nobody waits for them. A body is one flat JSON object.
  void SendUpdateLogEventReq(std::string event_name, std::string content_body,
                             std::string content_body_log);
  void SendUpdateLogEvenListReq(std::string event_name, std::vector<std::string> content_body,
                                std::vector<std::string> content_body_log);
  // With the same body twice, as every sender has it.
  void SendEventLog(std::string event_name, const json::Value& body);
  // "movie_log", and "add_coin_log" or "add_seal_log" for a free grant.
  void LogMovie(std::string type);
  void LogFreeGrant(std::string event_name, int amount, std::string type);

  // Battle items, by Define::SkillItemIndex.
  int GetItemCount(int type) const { return itemCount_.at(type); }
  void SetItemsUser(int type, int count) { itemCount_.at(type) = count; }
  void AddItemsUser(int type, int count) { itemCount_.at(type) += count; }
  void UseItem(int type);

  // Upgrades, by Define::PlayerUpgradeType.
  int GetUpgradeLevel(int type) const { return upgradeLevel_.at(type); }
  void SetUpgradeLevel(int type, int level) { upgradeLevel_.at(type) = level; }
  void AddUpgradeLevel(int type) { ++upgradeLevel_.at(type); }

  // What has been collected and cleared.
  bool CheckUnitCollection(int unitId) const { return unitCollectionList_.contains(unitId); }
  void AddUnitCollection(int unitId);
  void ClearUnitCollection() { unitCollectionList_.clear(); }
  void AddStageClearInfo(int stageId, Define::BattleDifficulty diff) {
    stageClearInfoList_[stageId] = diff;
  }
  Define::BattleDifficulty GetStageClearInfo(int stageId) const;
  void ClearStageClearInfo() { stageClearInfoList_.clear(); }
  void AddTreasure(int smallTreasureId);
  const std::vector<int>& GetTreasureList() const { return treasureList_; }
  bool IsHaveTreasure(int smallTreasureId) const;
  void ClearTreasure() { treasureList_.clear(); }

  // Loading tips, by type. Empty when there is none.
  std::map<int, std::vector<rows::Tip>> tip;
  std::string RandomBothTip(int type) const;

  // Friends and helpers.
  void SetFriendList(const std::vector<FriendInfoPtr>& list);
  void AddFriend(FriendInfoPtr info);
  void RemoveFriend(const std::string& friendId);
  const std::vector<FriendInfoPtr>& GetFriendList() const { return myFriendList_; }
  FriendInfoPtr GetFriendInfo(const std::string& friendId) const;
  bool IsFriend(const std::string& friendId) const { return GetFriendInfo(friendId) != nullptr; }
  PicturePtr GetFriendPhoto(const std::string& friendId) const;
  PicturePtr GetFriendPhotoCornerRound(const std::string& friendId) const;
  void SetHelperList(std::vector<HelperInfoPtr> list) { helperList_ = std::move(list); }
  const std::vector<HelperInfoPtr>& GetHelperList() const { return helperList_; }

  // Owned units. A second unit of a kind raises the first one's composition count instead, and
  // beyond the limit becomes coins; MergeUnit then tells the player.
  void AddUnit(const UnitDataPtr& data, bool isNew);
  void AddUnit(std::int64_t uniqueId, int unitId);
  void RemoveUnit(const UnitDataPtr& data);
  void ClearUnit() { myInventoryUnitList_.clear(); }
  UnitDataPtr GetMyInventoryUnit(std::int64_t uniqueId) const;
  const UnitMap& GetAllUnitList() const { return myInventoryUnitList_; }
  bool IsExistInventoryUnit(int unitId) const { return OwnedOfKind(unitId) != nullptr; }
  bool IsEquipedUnit(const UnitDataPtr& unitData) const;

  // Ends a batch of gains. With `result` it was a battle's, and the retry question or the way home
  // follows.
  void MergeUnit(bool result, const std::string& type, bool addCoin);
  void ConvertCoin();
  void RetryStage();
  std::map<int, int> duplicationUnits;  // copies merged since the last batch, by unit id

  // Teams. A bad index gives none.
  int TeamCapacity = 1;
  int currentEquipTeamIndex = 0;
  TeamDataPtr GetMyTeam() const { return GetMyTeam(currentEquipTeamIndex); }
  TeamDataPtr GetMyTeam(int index) const;
  int GetMyTeamCount() const { return static_cast<int>(myTeamList_.size()); }
  // Remembered across restarts.
  void SetMyTeamIndex(int teamIndex);
  void SetMyTeam(int teamIndex, TeamDataPtr teamdata);
  void AddMyTeam(TeamDataPtr team) { myTeamList_.push_back(std::move(team)); }
  void RemoveMyTeam(const TeamDataPtr& team);
  void ClearMyTeam() { myTeamList_.clear(); }
  void CheckEmptyMemberTeam();
  // Owns every unit of the catalogue and makes two teams, for trying battles.
  void DummyDataSet();

 private:
  void OnAwake() override;
  void Update() override;
  void OnAppPause(bool paused) override;
  void LoadTeamIndex();
  void StepOneSecond();
  void ResponsePlayerHeart(const Answer& answer);
  bool CountsForMissions() const;
  UnitDataPtr OwnedOfKind(int unitId) const;
  void RetryStageCallback(const std::string& buttonId);

  std::array<int, 6> itemCount_{};
  std::array<int, 3> upgradeLevel_{1, 1, 1};
  std::set<int> unitCollectionList_;
  std::map<int, Define::BattleDifficulty> stageClearInfoList_;
  std::vector<int> treasureList_;
  std::vector<FriendInfoPtr> myFriendList_;
  std::vector<HelperInfoPtr> helperList_;
  UnitMap myInventoryUnitList_;
  std::vector<TeamDataPtr> myTeamList_;

  std::vector<UnitDataPtr> unitPowerup_;  // raised since the last batch
  std::vector<UnitDataPtr> unitConvert_;  // one entry for each copy beyond the limit
  bool isBattle = false;
  bool mergeAddCoin = false;

  double oneSecondTimer_ = 0;
  int totalCoin_ = 0;  // as last reported
  int totalSeal_ = 0;
};
