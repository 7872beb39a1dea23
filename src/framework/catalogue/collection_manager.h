// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <set>

#include "platform/engine/singleton.h"
#include "platform/text/ordered_map.h"

// The albums of units, and which of their rewards the player has received.
class CollectionManager : public Singleton<CollectionManager> {
 public:
  struct Collection {
    int id_ = 0;
    std::string title_;
    std::string imageUrl_;
    std::vector<int> unitList_;
    int rewardId_ = 0;
    std::string rewardType_;
    int rewardCount_ = 0;
  };

  // The first definition of an id stays.
  void AddCollection(Collection collection);
  // Null when there is none.
  const Collection* GetCollection(int id) const;
  int GetCollectionTotalCount() const { return static_cast<int>(collectionList_.size()); }
  std::vector<int> GetCollectionIdList() const;

  void RecvReward(int id) { recvRewardList_.insert(id); }
  bool IsRecvReward(int id) const { return recvRewardList_.contains(id); }
  void ClearRecvRewards() { recvRewardList_.clear(); }

 private:
  void OnAwake() override { Owner().KeepAcrossScenes(); }

  OrderedMap<int, Collection> collectionList_;
  std::set<int> recvRewardList_;
};
