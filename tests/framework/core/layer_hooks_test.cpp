// SPDX-License-Identifier: GPL-3.0-or-later
#include <gmock/gmock.h>

#include "framework/core/screen_hooks.h"
#include "framework/services/rule_book.h"
#include "network/client/sender_hooks.h"
#include "network/records/api_command.h"
#include "network/records/player_records.h"
#include "pieces/piece_hooks.h"

using ::testing::HasSubstr;
using ::testing::StartsWith;

// The layers above install their hooks when the program starts; a forgotten one would only show
// when the game first takes that road.
TEST(LayerHooksTest, EveryHookThatReachesUpIsInstalled) {
  const SenderHooks& sender = SenderHooks::Get();
  const ScreenHooks& screens = ScreenHooks::Get();
  const PieceHooks& pieces = PieceHooks::Get();
  // The list is kept by hand, so a hook added to one of the three structs is checked only once it
  // has a row here. The names serve the failure message alone.
  const std::vector<std::pair<const char*, bool>> hooks = {
      {"showDialog", sender.showDialog.IsInstalled()},
      {"isRetryOffered", sender.isRetryOffered.IsInstalled()},
      {"offerRetry", sender.offerRetry.IsInstalled()},
      {"reportFailure", sender.reportFailure.IsInstalled()},
      {"prepareReturnToTitle", sender.prepareReturnToTitle.IsInstalled()},
      {"loadTitle", sender.loadTitle.IsInstalled()},
      {"currentScene", sender.currentScene.IsInstalled()},
      {"isVersionClosed", sender.isVersionClosed.IsInstalled()},
      {"takeMaintenanceCheck", sender.takeMaintenanceCheck.IsInstalled()},
      {"deviceId", sender.deviceId.IsInstalled()},
      {"tutorialSceneLoaded", screens.tutorialSceneLoaded.IsInstalled()},
      {"openShop", screens.openShop.IsInstalled()},
      {"showPowerUpResult", screens.showPowerUpResult.IsInstalled()},
      {"putAwayCombineAnimation", screens.putAwayCombineAnimation.IsInstalled()},
      {"showUnitBody", screens.showUnitBody.IsInstalled()},
      {"battleType", screens.battleType.IsInstalled()},
      {"retryBattle", screens.retryBattle.IsInstalled()},
      {"fetchFigureSprite", pieces.fetchFigureSprite.IsInstalled()},
      {"forgetStartupData", pieces.forgetStartupData.IsInstalled()},
      {"friendRemoved", pieces.friendRemoved.IsInstalled()},
  };
  // EXPECT lets the loop go on after a failure, so one run names every hook that was forgotten.
  for (const auto& [name, installed] : hooks) EXPECT_TRUE(installed) << name;
}

TEST(LayerHooksTest, AHookThatNobodyInstalledSaysWhichItIs) {
  // The name given here is the only thing by which the error can tell one empty hook from another
  // of the same signature.
  const Hook<int()> hook{"Sample::count"};
  try {
    hook();
    // Reached only if the call returns. An error of another type passes the catch below and fails
    // the test as well.
    FAIL() << "no error";
  } catch (const std::logic_error& error) {
    EXPECT_THAT(error.what(), HasSubstr("Sample::count"));
  }
}

TEST(LayerHooksTest, TheFrameworksCommandsFindTheirRules) {
  // These are checked by name alone; Has tells that a rule exists but not which request it takes.
  for (const char* command :
       {APICommand::SERVER_TIME, APICommand::RAID_ALL, APICommand::UPDATE_EVENT_LOG,
        APICommand::UPDATE_EVENT_LOG_LIST, APICommand::PLAYER_HEART, APICommand::PLAYER_CURRENCY,
        APICommand::UPGRADE_PRICE_ALL, APICommand::UPGRADE_ALL, APICommand::GCM_ID_REGIST,
        APICommand::GCM_PROJECT_NUMBER}) {
    EXPECT_TRUE(RuleBook::Has(command)) << command;
  }
  // Find also has to agree on the request type, so this checks that the heart rule is stored under
  // the very request that callers name.
  EXPECT_NE(RuleBook::Find<APIPlayerHeartReq>(APICommand::PLAYER_HEART), nullptr);
}

TEST(LayerHooksTest, ACommandWithoutItsRuleIsAnErrorThatNamesIt) {
  // One that the book lacks, and one asked for with another request than its rule takes.
  for (const char* command : {APICommand::PLAYER_LOGIN, APICommand::PLAYER_CURRENCY}) {
    try {
      // The request stays the same for both commands. PLAYER_CURRENCY has a rule, as the test
      // above shows, so here it can fail only on the type of its request.
      RuleBook::Find<APIPlayerHeartReq>(command);
      FAIL() << command;
    } catch (const std::logic_error& error) {
      // Both causes share one opening, so the command's name is what tells the reader which rule
      // to look for.
      EXPECT_THAT(error.what(), StartsWith("No rule has been added for "));
      EXPECT_THAT(error.what(), HasSubstr(command));
    }
  }
}
