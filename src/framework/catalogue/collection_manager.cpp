// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/catalogue/collection_manager.h"

// Stores the albums in a map by id and hands out pointers into it, so a caller of GetCollection
// only borrows the album and must not delete it.
void CollectionManager::AddCollection(Collection collection) {
  const int id = collection.id_;
  if (!collectionList_.contains(id)) collectionList_[id] = std::move(collection);
}

const CollectionManager::Collection* CollectionManager::GetCollection(int id) const {
  return collectionList_.contains(id) ? &collectionList_.at(id) : nullptr;
}

std::vector<int> CollectionManager::GetCollectionIdList() const {
  std::vector<int> ids;
  for (const auto& [id, collection] : collectionList_) ids.push_back(id);
  return ids;
}
