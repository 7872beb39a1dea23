// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialogs/reward_dialogs.h"

#include "framework/catalogue/sc_comm_valuse.h"
#include "framework/catalogue/skill_masters.h"
#include "framework/catalogue/unit_info_manager.h"
#include "framework/dialogs/dialog_manager.h"
#include "framework/dialogs/evolve_to_coin_panel.h"
#include "framework/dialogs/power_up_result_dlg.h"
#include "framework/player/new_mark_manager.h"
#include "framework/player/user_info_manager.h"
#include "network/records/function_records.h"
#include "network/shared/template_text.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_sprite.h"
#include "platform/web/network.h"
#include "platform/wire/backend_calls.h"
#include "support/player_test.h"

namespace {

using NetworkCommClass::Reward;

// Opens the dialogs that announce rewards, hands them hand-made records and units, and checks
// their texts, their sprites and what they do to the profile. Profile totals are set before a
// dialog gets its record, because the gains shown are reckoned against them. A send hook gathers
// event log calls in eventLogs_, which the coin test compares at its end. Tests of the buttons run
// driver scripts, whose waits leave time for dialogs to open and close.
class RewardDialogs : public PlayerTest {
 protected:
  // The hook holds this fixture's pointer, and a test that assigns its own onSend would stop
  // eventLogs_ from filling.
  RewardDialogs() {
    Network::Get().onSend = [this](const wire::Request& request) { NoteEventLog(request); };
  }

  // The call is JSON within JSON: the body gives a function name and a parameter_json string,
  // which needs a second read. Requests for other targets or functions are passed over without
  // failing the test.
  void NoteEventLog(const wire::Request& request) {
    using backend::calls::ExecuteFunction;
    if (!request.target.ends_with(ExecuteFunction::kName)) return;
    const auto call = json::Read<ExecuteFunction>(request.body);
    if (call.function_name != "update_event_log") return;
    const auto log = json::Read<parameters::UpdateEventLog>(call.parameter_json);
    // The log carries its text twice. Once both are known to be equal, keeping one of them is
    // enough.
    EXPECT_EQ(log.content_body, log.content_body_log);
    eventLogs_.push_back(log.event_name + " " + log.content_body);
  }

  // The name must belong to a descendant that carries a UILabel, as neither lookup is checked
  // before use.
  static std::string Label(const Ref<DialogBase>& dialog, std::string_view name) {
    return dialog->Owner().FindDescendant(name)->Get<UILabel>()->Text();
  }

  // Returns the first match in catalogue order. The catalogue must hold a unit of this rarity,
  // because the iterator is dereferenced without a comparison with the end.
  static const UnitInfo& UnitOfRarity(int rare) {
    const auto& units = UnitInfoManager::Instance().GetUnitInfoJsonData();
    return *std::ranges::find(units, rare, &UnitInfo::rare);
  }

  // One that this new player does not own yet.
  const UnitInfo& NewUnit() const {
    const auto& units = UnitInfoManager::Instance().GetUnitInfoJsonData();
    // Ownership is looked up at the time of the call, so once the unit has been gained a second
    // call picks another. Tests therefore keep the reference from before the reward.
    return *std::ranges::find_if(
        units, [this](const UnitInfo& unit) { return !user_.IsExistInventoryUnit(unit.unit_id); });
  }

  // Gains a copy of an owned unit, which waits for the next merge.
  void GainCopy() {
    const UnitDataPtr owned = user_.GetAllUnitList().begin()->second;
    // Sharing UnitId with the owned unit is what makes this a copy; its own id, 990, keeps it a
    // separate entry until the merge.
    user_.AddUnit(std::make_shared<PlayerUnitData>(990, owned->UnitId, 0, 1, 0), false);
  }

  DialogManager& dialogs_ = DialogManager::Instance();
  UserInfoManager& user_ = UserInfoManager::Instance();
  std::vector<std::string> eventLogs_;
};

// The record carries the new totals; the dialog tells the gain against the profile.
TEST_F(RewardDialogs, AGiftTellsWhatItAddsToTheProfile) {
  // Paid and free stones count together: 10 + 3 are held and the record says 10 + 8, so the gain
  // is 18 - 13 = 5. Coins go by the free total alone, 130 - 100 = 30, and the paid 999 must not
  // show.
  user_.Seal = 10;
  user_.FreeSeal = 3;
  user_.FreeCoin = 100;
  user_.Heart = 2;
  user_.RaidHeart = 1;
  user_.ClearTicket = 0;
  // One of item 1 is held and the record's count of 3 is a new total, so the text must say 2.
  user_.SetItemsUser(1, 1);
  const std::string itemName = SkillItemMaster::SkillInfoList().at(1).name_;
  const UnitInfo& unit = NewUnit();
  // The reward types come in mixed case, so the dialog has to match them regardless of case. The
  // last row has a type without a text and must leave the label empty.
  const struct {
    Reward reward;
    // Empty means that ContentSprite must be hidden, as for a unit, which appears in
    // ContentTexture instead.
    std::string sprite;
    std::string text;
  } cases[] = {
      {{.reward_type = "SEAL", .android_seal = 10, .android_seal_free = 8},
       "dia_android",
       "夢の石を5個ゲットしたゾ！"},
      {{.reward_type = "coin", .coin = 999, .coin_free = 130},
       "coin",
       "夢の欠片を30個ゲットしたゾ！"},
      {{.reward_type = "Heart", .heart = 5}, "petaro_red", "ペタロを3本ゲットしたゾ！"},
      {{.reward_type = "RAID_HEART", .raid_heart = 3},
       "petaro_raid",
       "虹のペタロを2本ゲットしたゾ！"},
      {{.reward_type = "CLEAR_TICKET", .clear_ticket = 4},
       "clear_pass_icon",
       "クリアパスを4枚ゲットしたゾ！"},
      {{.reward_type = "ITEM", .item_id = 1, .count = 3},
       "battle_item_3",
       itemName + "を2個ゲットしたゾ！"},
      {{.reward_type = "UNIT", .id = 77, .unit_id = unit.unit_id},
       "",
       unit.name + "がお仲間になったゾ！"},
      {{.reward_type = "RAID_PT", .raid_pt = 9}, "", ""},
  };
  for (const auto& [reward, sprite, text] : cases) {
    const Ref<RecvRewardDlg> dialog = dialogs_.AddDialog<RecvRewardDlg>("RecvRewardDlg");
    dialog->SetRewardData(reward);
    EXPECT_EQ(Label(dialog, "CommentLabel"), text) << reward.reward_type;
    const Ref<SceneObject> shown = dialog->Owner().FindDescendant("ContentSprite");
    EXPECT_EQ(shown->IsActiveSelf(), !sprite.empty()) << reward.reward_type;
    // A hidden sprite may keep whatever name it had, so the name is compared only where a sprite
    // is expected.
    if (!sprite.empty()) EXPECT_EQ(shown->Get<UISprite>()->SpriteName(), sprite);
    EXPECT_EQ(dialog->Owner().FindDescendant("ContentTexture")->IsActiveSelf(),
              reward.reward_type == "UNIT");
    dialog->Close(false);
  }
}

// Only stones take the greater value. With 4 held, a total of 5 is a gain of 1, so the count of 3
// wins; a total of 9 is a gain of 5, which beats 3. Coins and hearts show the count whatever total
// the record has: 9999 coins with a count of 40 still read 40.
TEST_F(RewardDialogs, ABeginnerMissionTellsTheGreaterOfCountAndGain) {
  user_.Seal = 0;
  user_.FreeSeal = 4;
  const UnitInfo& unit = NewUnit();
  const struct {
    Reward reward;
    int count;
    std::string text;
  } cases[] = {
      {{.reward_type = "seal", .android_seal_free = 5}, 3, "夢の石を3個ゲットしたゾ！！"},
      {{.reward_type = "SEAL", .android_seal_free = 9}, 3, "夢の石を5個ゲットしたゾ！！"},
      {{.reward_type = "COIN", .coin_free = 9999}, 40, "夢の欠片を40個ゲットしたゾ！"},
      {{.reward_type = "HEART", .heart = 5}, 1, "ペタロを1本ゲットしたゾ！"},
      {{.reward_type = "UNIT", .unit_id = unit.unit_id}, 1, unit.name + "がお仲間になったゾ！"},
      {{.reward_type = "BOOSTER"}, 1, ""},
  };
  for (const auto& [reward, count, text] : cases) {
    const auto dialog =
        dialogs_.AddDialog<RecvMissionBeginnerRewardDlg>("RecvMissionBeginnerRewardDlg");
    dialog->SetRewardMissionData(reward, count);
    EXPECT_EQ(Label(dialog, "CommentLabel"), text) << reward.reward_type;
    dialog->Close(false);
  }
}

// Their OK settles the copies gained with the reward, and closes.
TEST_F(RewardDialogs, TheRewardNoticesMergeWaitingCopiesAndClose) {
  for (const char* name : {"RecvRewardDlg", "RecvMissionBeginnerRewardDlg"}) {
    // Each round needs a new copy, since the merge of the round before has used up the last one
    // and PowerResultsDlg would have no growth to show.
    GainCopy();
    dialogs_.AddDialog(name, "ゲット！");
    Play(fmt::format("wait 0.5\ntap {}/Ok\nwait 0.5", name));
    Play(fmt::format("expect not dialog {}\nexpect dialog PowerResultsDlg", name));
    // The result dialog must be gone before the next round, or its leftover would satisfy that
    // round's expectation.
    Play("tap PowerResultsDlg/Close\nwait 0.5\nexpect not dialog PowerResultsDlg");
  }
}

// The clear bonus puts its rewards into the profile itself; its OK merges as a battle does.
TEST_F(RewardDialogs, TheClearBonusFillsTheProfileAndAsksToFightAgain) {
  const UnitInfo& unit = NewUnit();
  // Here an item's count is an amount to add, unlike in RecvRewardDlg: 1 held and 2 rewarded make
  // 3.
  user_.SetItemsUser(2, 1);
  user_.Heart = 2;
  // These records name their kind in type, not in reward_type. For coins, coin_free is the new
  // total stored in the profile, while reward_count is the number on the label.
  const std::vector<Reward> rewards = {
      {.item_id = 2, .count = 2, .type = "item"},
      {.id = 4321, .unit_id = unit.unit_id, .type = "UNIT"},
      {.coin_free = 777, .reward_count = 50, .type = "COIN"},
      {.heart = 5, .type = "HEART"},
  };
  const Ref<RewardClearDlg> dialog = dialogs_.AddDialog<RewardClearDlg>("RewardClearDlg");
  dialog->InitReward(rewards);

  EXPECT_EQ(user_.GetItemCount(2), 3);
  EXPECT_EQ(user_.FreeCoin, 777);
  // A heart reward leaves the profile as it was, even though the record carries 5.
  EXPECT_EQ(user_.Heart, 2);
  // The unit is found by the record's id, 4321, which is also the key of its new mark; unit_id
  // only tells which catalogue unit it is.
  const UnitDataPtr gained = user_.GetMyInventoryUnit(4321);
  ASSERT_TRUE(gained);
  EXPECT_EQ(gained->Level, 1);
  EXPECT_TRUE(NewMarks(NewMarkManager::UNIT).IsNewById("4321"));
  EXPECT_EQ(Label(dialog, "CoinCount"), "50");

  Play("wait 0.5\ntap RewardClearDlg/Ok\nwait 0.5");
  Play("expect not dialog RewardClearDlg\nexpect dialog BattleRetryDlg");
}

TEST_F(RewardDialogs, SurplusUnitsBecomeCoinsListedByNameAndLogged) {
  ScCommValuse::Get().unit_change_price_rare_1 = 100;
  ScCommValuse::Get().unit_change_price_rare_2 = 250;
  const UnitInfo& a = UnitOfRarity(1);
  const UnitInfo& b = UnitOfRarity(2);
  // Builds new unit objects on each call, so the two panels share none. Unit a stands first and
  // last, which shows that equal units are gathered into one row with a count, while a single unit
  // gets no count.
  const auto surplus = [&] {
    return std::vector<UnitDataPtr>{std::make_shared<PlayerUnitData>(1, a.unit_id, 0, 1, 10),
                                    std::make_shared<PlayerUnitData>(2, b.unit_id, 0, 1, 10),
                                    std::make_shared<PlayerUnitData>(3, a.unit_id, 0, 1, 10)};
  };
  user_.Coin = 1;
  user_.FreeCoin = 2;
  const auto panel = dialogs_.AddDialog<EvolveToCoinPanel>("EvolveToCoinPanel");
  // With false the panel only tells the exchange, 100 + 250 + 100 = 450 coins, and FreeCoin stays
  // at 2.
  panel->InitLabelPanel(surplus(), false);
  EXPECT_EQ(Label(panel, "Names"), a.name + " × 2\n" + b.name + "\n");
  EXPECT_EQ(Label(panel, "Units"), "3体のキャラが夢の欠片に変わって");
  EXPECT_EQ(Label(panel, "Coins"), "夢の欠片を450個ゲットしたゾ");
  EXPECT_EQ(user_.FreeCoin, 2);

  // Credited, but never beyond the most one may hold.
  user_.Coin = TemplateText::GAME_VALUE::MAX_COIN - 300;
  // The holding is MAX_COIN - 300 + 2, so adding 450 would pass the limit by 152 and the total
  // stops at MAX_COIN.
  dialogs_.AddDialog<EvolveToCoinPanel>("EvolveToCoinPanel")->InitLabelPanel(surplus(), true);
  EXPECT_EQ(user_.TotalCoin(), TemplateText::GAME_VALUE::MAX_COIN);
  // Both panels log, the one that credited nothing included, and the requests need some time to go
  // out. The logged amount is the full 450 even where the limit cut the credit.
  EXPECT_TRUE(RunUntil([this] { return eventLogs_.size() == 2; }));
  const std::string log = R"(add_coin_log {"count":0,"count_free":450,"type":"unit_merge"})";
  EXPECT_THAT(eventLogs_, testing::ElementsAre(log, log));
}

// Leaving by a tap on the rows and by the button at once still reports only once.
TEST_F(RewardDialogs, TheGrownUnitsReportOnceHoweverTheyAreLeft) {
  int reports = 0;
  // Captures the counter by reference, so reports has to outlive the dialogs that hold this
  // callback.
  const auto note = [&reports](const std::string&) { ++reports; };
  const auto units = std::vector<UnitDataPtr>{user_.GetAllUnitList().begin()->second};
  user_.duplicationUnits[units.front()->UnitId] = 1;  // as the merge leaves it for the rows
  const auto dialog =
      dialogs_.AddDialog<PowerUpResultDlg>("PowerResultsDlg", {}, note, Dialog::BLACK_MASK);
  dialog->CreatePanel(units);
  // No time passes between the two calls, so the second arrives while the first is still closing
  // the dialog.
  dialog->OnPanelTouch();
  dialog->OnClose();
  RunSeconds(0.5);
  EXPECT_EQ(reports, 1);
  EXPECT_FALSE(dialogs_.GetDialog("PowerResultsDlg"));

  // Left in the ordinary way, a new dialog reports once more, which shows that the guard against
  // double reports belongs to one dialog and not to all of them.
  dialogs_.AddDialog<PowerUpResultDlg>("PowerResultsDlg", {}, note)->CreatePanel(units);
  Play("wait 0.5\ntap PowerResultsDlg/Close\nwait 0.5\nexpect not dialog PowerResultsDlg");
  EXPECT_EQ(reports, 2);
}

}  // namespace
