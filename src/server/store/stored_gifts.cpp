// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/store/stored_gifts.h"

#include <stdexcept>

#include "platform/json/json.h"
#include "server/store/database.h"

namespace server {
namespace {

constexpr char kField[] = "field";

std::optional<json::Value> ReadBox(std::string_view text) {
  std::optional<json::Value> box = json::TryRead<json::Value>(text);
  if (!box || !box->IsObject()) return std::nullopt;
  const json::Value* gifts = box->Find(kField);
  if (!gifts || !gifts->IsArray()) return std::nullopt;
  for (const json::Value& gift : gifts->AsArray()) {
    if (!gift.IsObject()) return std::nullopt;
  }
  return box;
}

// A gift's id as the game's reader takes it: a number, or digits in a text.
std::int64_t IdOf(const json::Value& gift) {
  const json::Value* id = gift.Find("id");
  if (id && id->IsInteger()) return id->AsInt64();
  if (id && id->IsString()) return std::strtoll(id->AsString().c_str(), nullptr, 10);
  return 0;
}

std::optional<std::string> FindOldBox(Database& database, const std::string& playerId) {
  return database.Find("SELECT old_box FROM gift_boxes WHERE player = ? AND old_box IS NOT NULL",
                       {playerId});
}

// None, of a box that the game could not have read either.
std::vector<std::string> GiftsIn(std::string_view oldBox) {
  std::vector<std::string> gifts;
  const std::optional<json::Value> box = ReadBox(oldBox);
  if (!box) return gifts;
  for (const json::Value& gift : box->At(kField).AsArray()) gifts.push_back(json::Print(gift));
  return gifts;
}

}  // namespace

bool StoredGifts::IsBox(std::string_view text) {
  return text.empty() || ReadBox(text).has_value();
}

// Reads an old box where it lies, as its move would leave it, since a call that only reads runs in
// a transaction that PostgreSQL keeps from writing. Until its move the player has no other gifts.
std::optional<std::string> StoredGifts::Text() const {
  KeptReads* kept = database_.Kept();
  if (const std::optional<std::string>* text = kept ? kept->FindGifts(playerId_) : nullptr) {
    return *text;
  }
  std::optional<std::string> text = Read();
  if (kept) kept->KeepGifts(playerId_, text);
  return text;
}

std::optional<std::string> StoredGifts::Read() const {
  if (!database_.Find("SELECT 1 FROM gift_boxes WHERE player = ?", {playerId_})) {
    return std::nullopt;
  }
  const auto old = FindOldBox(database_, playerId_);
  const std::vector<std::string> gifts =
      old ? GiftsIn(*old)
          : database_.Column("SELECT gift FROM gifts WHERE player = ? ORDER BY number",
                             {playerId_});
  std::string text = "{\"field\":[";
  for (const std::string& gift : gifts) text += gift + ",";
  if (!gifts.empty()) text.pop_back();
  return text + "]}";
}

// Written empty, the box is gone, as a key of the record that is written empty.
void StoredGifts::Replace(std::string_view text) const {
  Erase();
  if (text.empty()) return;
  const std::optional<json::Value> box = ReadBox(text);
  if (!box) throw std::invalid_argument("that is no gift box");
  Open();
  const json::Array& gifts = box->At(kField).AsArray();
  const std::size_t first = gifts.size() > std::size_t(kept_) ? gifts.size() - kept_ : 0;
  for (std::size_t i = first; i < gifts.size(); ++i) Insert(json::Print(gifts[i]), IdOf(gifts[i]));
}

void StoredGifts::Add(std::string_view gift, std::int64_t id) const {
  MoveOldBox();
  Open();
  Insert(gift, id);
  DropOldest();
}

std::optional<std::string> StoredGifts::Find(std::int64_t id) const {
  MoveOldBox();
  return database_.Find(
      "SELECT gift FROM gifts WHERE player = ? AND id = ? ORDER BY number LIMIT 1",
      {playerId_, id});
}

void StoredGifts::Remove(std::int64_t id) const {
  MoveOldBox();
  Forget();
  database_.Run(
      "DELETE FROM gifts WHERE player = ?1 AND number = "
      "(SELECT min(number) FROM gifts WHERE player = ?1 AND id = ?2)",
      {playerId_, id});
}

std::optional<std::int64_t> StoredGifts::LastId() const {
  MoveOldBox();
  const auto id = database_.Find(
      "SELECT id FROM gifts WHERE player = ? ORDER BY number DESC LIMIT 1", {playerId_});
  if (!id) return std::nullopt;
  return std::stoll(*id);
}

void StoredGifts::Erase() const {
  Forget();
  database_.Run("DELETE FROM gifts WHERE player = ?", {playerId_});
  database_.Run("DELETE FROM gift_boxes WHERE player = ?", {playerId_});
}

void StoredGifts::Open() const {
  Forget();
  database_.Run("INSERT INTO gift_boxes (player) VALUES (?) ON CONFLICT (player) DO NOTHING",
                {playerId_});
}

// A box from the time when the record held it is split into gifts at its first use, whole. One
// that the game could not have read either reads as empty.
void StoredGifts::MoveOldBox() const {
  const auto old = FindOldBox(database_, playerId_);
  if (!old) return;
  Forget();
  database_.Run("UPDATE gift_boxes SET old_box = NULL WHERE player = ?", {playerId_});
  const std::optional<json::Value> box = ReadBox(*old);
  if (!box) return;
  for (const json::Value& gift : box->At(kField).AsArray()) Insert(json::Print(gift), IdOf(gift));
}

void StoredGifts::Insert(std::string_view gift, std::int64_t id) const {
  Forget();
  database_.Run(
      "INSERT INTO gifts (player, number, id, gift) VALUES (?1, "
      "(SELECT coalesce(max(number), 0) + 1 FROM gifts WHERE player = ?1), ?2, ?3)",
      {playerId_, id, gift});
}

void StoredGifts::DropOldest() const {
  Forget();
  database_.Run(
      "DELETE FROM gifts WHERE player = ?1 AND number < (SELECT min(number) FROM "
      "(SELECT number FROM gifts WHERE player = ?1 ORDER BY number DESC LIMIT ?2) AS newest)",
      {playerId_, kept_});
}

void StoredGifts::Forget() const {
  if (KeptReads* kept = database_.Kept()) kept->ForgetGifts(playerId_);
}

}  // namespace server
