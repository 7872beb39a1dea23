// SPDX-License-Identifier: GPL-3.0-or-later
// The driver's commands that change the server, maintenance and title-data, and the list of them
// that a restarted process plays again.

#include "platform/backend/backend.h"
#include "support/game_test.h"

using testing::ElementsAre;

// Plays the commands as a script would and checks both of their effects: what the backend answers
// afterwards, and what driver_ lists for a restart. The fixture signs in first, and Maintenance
// returns the raw JSON of the server's answer.
class ServerCommands : public GameTest {
 protected:
  ServerCommands() { SignInAs(); }

  std::string Maintenance() { return Await(backend::ExecuteFunction("server_maintenance"))->json; }
};

TEST_F(ServerCommands, SwitchMaintenancePublishTitleDataAndKeepTheLastOfEach) {
  Play("maintenance on");
  EXPECT_EQ(Maintenance(), R"({"result":1104,"field":[]})");
  Play("maintenance off");
  EXPECT_EQ(Maintenance(), R"({"result":0,"field":[]})");

  Play(R"(title-data version_master {"field":[]}
          title-data tips1 {"field":[{"tips":"a b"}]}
          title-data version_master {"field":[{"version":"2.0"}]})");
  const auto titles = Await(backend::ReadTitleData({"version_master", "tips1"}));
  EXPECT_EQ(titles->at("version_master"), R"({"field":[{"version":"2.0"}]})");
  EXPECT_EQ(titles->at("tips1"), R"({"field":[{"tips":"a b"}]})");
  // A repeated change drops its earlier entry and goes to the end, which is why version_master,
  // though sent first, stands after tips1. "maintenance on" has given way to "off".
  EXPECT_THAT(driver_.ServerChanges(),
              ElementsAre("maintenance off", R"(title-data tips1 {"field":[{"tips":"a b"}]})",
                          R"(title-data version_master {"field":[{"version":"2.0"}]})"));
  // An argument other than on or off is an error, not a silent "off".
  EXPECT_THROW(Play("maintenance soon"), std::runtime_error);
}
