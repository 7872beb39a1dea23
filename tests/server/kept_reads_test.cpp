// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "server/store/database.h"
#include "server/store/player.h"
#include "server/store/postgresql_engine.h"
#include "support/folders.h"
#include "support/test_store.h"

namespace {

using server::Database;
using server::Player;

constexpr char kPlayer[] = "P1";
constexpr char kGift[] = R"({"id":7,"message":"hello"})";

// A call reads its player's record once and keeps it, with the gift box and the balances, for the
// rest of its transaction. Whatever any view of the player writes, every view reads back; and
// what a transaction kept, the next one reads afresh.
class KeptReads : public testing::TestWithParam<StoreEngine> {
 protected:
  void SetUp() override {
    if (GetParam() == StoreEngine::kPostgresql && testStore_.Address().empty()) {
      GTEST_SKIP() << "no PostgreSQL cluster";
    }
    store_ = GetParam() == StoreEngine::kSqlite
                 ? std::make_unique<server::Store>(folder_.Path() / "server.db",
                                                   server::Durability::kProcessEnd)
                 : std::make_unique<server::Store>(
                       std::make_unique<server::PostgresqlEngine>(testStore_.Address()));
  }

  // The work of one transaction, on a player view of its own and on another.
  void InOneTransaction(const std::function<void(const Player&, const Player&)>& work) {
    Database database(*store_);
    database.Transact([&] { work(Player(database, kPlayer), Player(database, kPlayer)); });
  }

  std::optional<std::string> Stored(const char* sql) {
    Database database(*store_);
    return database.Find(sql, {kPlayer});
  }

  TemporaryFolder folder_;
  TestStore testStore_;
  std::unique_ptr<server::Store> store_;
};

TEST_P(KeptReads, WhatAnyViewWritesEveryViewReadsBack) {
  InOneTransaction([](const Player& reader, const Player& writer) {
    EXPECT_FALSE(reader.AllData().contains("coin"));  // kept from here on
    writer.SetText("coin", "5");
    EXPECT_EQ(reader.Find("coin"), "5");
    EXPECT_EQ(reader.AllData().at("coin"), "5");

    writer.Gifts().Add(kGift, 7);
    EXPECT_EQ(reader.AllData().at("gift"), std::string(R"({"field":[)") + kGift + "]}");
    writer.Gifts().Remove(7);
    EXPECT_EQ(reader.Find("gift"), R"({"field":[]})");

    EXPECT_EQ(reader.Balance("CO"), 0);
    writer.SetBalance("CO", 9);
    EXPECT_EQ(reader.Balance("CO"), 9);

    writer.Erase();
    EXPECT_FALSE(reader.AllData().contains("coin"));
    EXPECT_EQ(reader.Balance("CO"), 0);
  });
}

// A balance written again as it stands is not written, but one that changes always is, even
// back to where the transaction found it.
TEST_P(KeptReads, EveryChangeOfABalanceIsStored) {
  InOneTransaction([](const Player&, const Player& writer) {
    writer.SetBalance("CO", 3);
    writer.SetBalance("CO", 3);
  });
  EXPECT_EQ(Stored("SELECT balance FROM currencies WHERE player = ? AND code = 'CO'"), "3");
  InOneTransaction([](const Player& reader, const Player& writer) {
    EXPECT_EQ(reader.Balance("CO"), 3);
    writer.SetBalance("CO", 4);
    writer.SetBalance("CO", 3);
  });
  EXPECT_EQ(Stored("SELECT balance FROM currencies WHERE player = ? AND code = 'CO'"), "3");
}

// What a transaction that was taken back kept is not what the next one reads.
TEST_P(KeptReads, ATransactionTakenBackLeavesNothingKept) {
  Database database(*store_);
  const Player player(database, kPlayer);
  EXPECT_THROW(database.Transact([&] {
    player.AllData();
    player.SetText("coin", "5");
    player.SetBalance("CO", 5);
    player.Gifts().Add(kGift, 7);
    player.AllData();
    throw std::runtime_error("refused");
  }),
               std::runtime_error);
  database.Transact([&] {
    EXPECT_FALSE(player.AllData().contains("coin"));
    EXPECT_FALSE(player.Find("gift"));
    EXPECT_EQ(player.Balance("CO"), 0);
    player.SetBalance("CO", 5);
  });
  EXPECT_EQ(Stored("SELECT balance FROM currencies WHERE player = ? AND code = 'CO'"), "5");
}

INSTANTIATE_TEST_SUITE_P(Engines, KeptReads, kBothEngines, testing::PrintToStringParamName());

}  // namespace
