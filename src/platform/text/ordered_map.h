// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

// A small map that iterates in insertion order. Look-up is linear, and adding or erasing an entry
// invalidates references. Its names follow the standard maps so that generic code serves both.
template <class Key, class Value>
class OrderedMap {
 public:
  using key_type = Key;
  using mapped_type = Value;
  using value_type = std::pair<Key, Value>;
  using iterator = std::vector<value_type>::iterator;
  using const_iterator = std::vector<value_type>::const_iterator;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const auto& [key, value] : entries) (*this)[key] = value;
  }

  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  void clear() { entries_.clear(); }

  iterator find(const Key& key) { return begin() + IndexOf(key); }
  const_iterator find(const Key& key) const { return begin() + IndexOf(key); }
  bool contains(const Key& key) const { return IndexOf(key) < size(); }

  // Throws std::out_of_range for a missing key.
  Value& at(const Key& key) { return entries_.at(IndexOf(key)).second; }
  const Value& at(const Key& key) const { return entries_.at(IndexOf(key)).second; }

  Value& operator[](const Key& key) {
    const std::size_t index = IndexOf(key);
    if (index == size()) entries_.emplace_back(key, Value());
    return entries_[index].second;
  }

  bool erase(const Key& key) {
    const iterator found = find(key);
    if (found == end()) return false;
    entries_.erase(found);
    return true;
  }

  bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

 private:
  std::size_t IndexOf(const Key& key) const {
    std::size_t index = 0;
    while (index < size() && !(entries_[index].first == key)) ++index;
    return index;
  }

  std::vector<value_type> entries_;
};
