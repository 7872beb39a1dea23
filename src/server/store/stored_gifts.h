// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace server {

class Database;

// One player's gift box, a row a gift in the order sent. It is kept apart from the rest of the
// record, so that no number of gifts counts towards the record's size and blocks the player's own
// writes, and a gift is sent or taken without writing the whole box. The record's user data "gift"
// reads and writes it as the JSON object {"field":[gift, ...]}, as the game has always kept it.
class StoredGifts {
 public:
  static constexpr std::string_view kKey = "gift";
  // The gifts that a box keeps: the oldest go when more come. A week of the game's gifts is far
  // fewer, and a box of these many still fits in one request to write it back.
  static constexpr int kDefaultKept = 500;

  StoredGifts(Database& database, std::string playerId, int kept)
      : database_(database), playerId_(std::move(playerId)), kept_(kept) {}

  // Whether the text can be written as a box: empty, or an object whose "field" lists objects.
  static bool IsBox(std::string_view text);

  // Nothing when the box is empty.
  std::optional<std::string> Text() const;
  // Only the last gifts stay, as many as a box keeps. Throws for text that is no box.
  void Replace(std::string_view text) const;
  // The gift is a JSON object.
  void Add(std::string_view gift, std::int64_t id) const;
  // The first gift of that id.
  std::optional<std::string> Find(std::int64_t id) const;
  // Takes the first gift of that id out of the box.
  void Remove(std::int64_t id) const;
  // Of the gift sent last.
  std::optional<std::int64_t> LastId() const;
  void Erase() const;

 private:
  std::optional<std::string> Read() const;
  // Every write of the box passes here first, so that no text of it read before stays kept.
  void Forget() const;
  void MoveOldBox() const;
  void Open() const;
  void Insert(std::string_view gift, std::int64_t id) const;
  void DropOldest() const;

  Database& database_;
  std::string playerId_;
  int kept_;
};

}  // namespace server
