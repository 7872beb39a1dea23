// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialogs/dialog_manager.h"
#include "framework/player/new_mark_manager.h"
#include "framework/player/user_info_manager.h"
#include "network/models/gift_models.h"
#include "network/models/keys.h"
#include "network/shared/template_text.h"
#include "platform/engine/scene.h"
#include "platform/time/device_clock.h"
#include "support/player_test.h"
#include "units/gifts/gift_box_item.h"

namespace {

// Fills a gift box on the host, opens the popup and checks its footer, the receiving of gifts, the
// refusal for lack of room and the limit on rows. Add collects gifts in box_, and Open sends them
// all at once, so every Add must come before Open.
class GiftBoxTest : public PlayerTest {
 protected:
  void Add(std::string type, int count, int typeId = 0) {
    // The id is the size before the push, so ids count from 0 and the first gift has the id "0"
    // that the new marks use.
    box_.field.push_back({.type = std::move(type),
                          .id = static_cast<int>(box_.field.size()),
                          .type_id = typeId,
                          .count = count,
                          .created_at = DeviceClock::Now()});
  }

  // Needs at least one gift, since it waits for the button of the first row.
  void Open() {
    host_->WriteRecord(UserKey::kGift, json::Write(box_));
    LoadProfile();
    DialogManager::Instance().AddDialog("GiftBoxPopupPanel");
    Play("until tappable Gift0/Receive\nwait 0.5");
  }

  static int RowsShown() {
    return std::ssize(Scene::Find("Gifts")->GetAllInChildren<GiftBoxItem>());
  }

  PlayerGiftModel box_;
};

// The footer names how long the server keeps each kind: a mail stays longer than a gift.
TEST_F(GiftBoxTest, TheFooterTellsTheKeepingTimeOfGiftsAndOfMail) {
  Add("COIN", 1);
  Open();
  namespace Gift = TemplateText::GIFT;
  Play(fmt::format("expect text \"プレゼントは{}日間、メールは{}日間保管されるゾ\"",
                   Gift::DEFAULT_ARCHIVE_DATE, Gift::MAIL_ARCHIVE_DATE));
}

TEST_F(GiftBoxTest, ReceiveAllPutsEveryKindIntoTheProfile) {
  for (const char* kind : {"COIN", "SEAL", "HEART", "RAID_HEART", "CLEAR_TICKET"}) Add(kind, 2);
  Add("ITEM", 2, 3);
  Add("UNIT", 1, 20);
  Open();
  const UserInfoManager& user = UserInfoManager::Instance();
  const auto balances = [&] {
    return std::vector{user.FreeCoin,  user.FreeSeal,    user.Heart,
                       user.RaidHeart, user.ClearTicket, user.GetItemCount(3)};
  };
  std::vector<int> expected = balances();
  // Every kind in the list was given with a count of 2, item 3 included.
  for (int& balance : expected) balance += 2;

  Play("tap ReceiveAll\nuntil object Empty\nexpect not dialog RecvRewardDlg");
  EXPECT_EQ(balances(), expected);
  EXPECT_TRUE(user.IsExistInventoryUnit(20));
  EXPECT_FALSE(NewMarks(NewMarkManager::GIFT).IsNew());
}

TEST_F(GiftBoxTest, AGiftWithoutRoomStaysInTheBox) {
  // Written before Open, whose LoadProfile brings the full balance to the client.
  host_->WriteRecord(UserKey::kAndroidSealFree, "9999");
  Add("SEAL", 5);
  Open();
  Play(R"(tap Gift0/Receive
          until text "これ以上持てないゾ"
          keep-tapping DefaultOk/Ok until tappable Gift0/Receive
          expect record android_seal_free 9999)");
  // A gift that was refused keeps its mark as well as its row.
  EXPECT_TRUE(NewMarks(NewMarkManager::GIFT).IsNewById("0"));
}

TEST_F(GiftBoxTest, RowsBeyondTheHundredthStayHidden) {
  for (int gift = 0; gift < 130; ++gift) Add("COIN", 1);
  Open();
  EXPECT_EQ(RowsShown(), 100);
  Play("tap ReceiveAll\nuntil tappable DefaultOk/Ok");
  // One tap takes 20 gifts: 130 become 110 in the marks, and 100 rows become 80. The 30 gifts
  // beyond the hundredth do not move up into the free rows.
  EXPECT_EQ(RowsShown(), 80);
  EXPECT_EQ(NewMarks(NewMarkManager::GIFT).List.size(), 110u);
}

}  // namespace
