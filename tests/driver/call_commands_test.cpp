// SPDX-License-Identifier: GPL-3.0-or-later
// The driver's commands that act at a chosen call of the game: fail, calls and restart after.

#include "platform/backend/backend.h"
#include "support/game_test.h"

using testing::ElementsAre;

// Tests scripted failures and restarts on calls that the test makes itself through backend, which
// count as the game's own. The constructor signs in before each test, so that call is already in
// the list when a command is armed. A test first plays the command, then sends its calls, and sees
// the effect by awaiting them or by playing more lines.
class CallCommands : public GameTest {
 protected:
  CallCommands() { SignInAs(); }

  // Whether each call of the game went through, in order.
  template <class T>
  std::vector<bool> Outcomes(const std::vector<backend::Call<T>>& calls) {
    std::vector<bool> outcomes;
    for (const auto& call : calls) outcomes.push_back(static_cast<bool>(Await(call)));
    return outcomes;
  }
  std::string Printed(const std::string& script) {
    testing::internal::CaptureStdout();
    Play(script);
    return testing::internal::GetCapturedStdout();
  }
};

TEST_F(CallCommands, FailCountsOnlyTheGamesOwnCalls) {
  Play("fail 2");
  const auto first = backend::ReadServerTime();
  host_->ReadRecord("coin");  // the driver's own reads go around the count
  const std::vector times = {first, backend::ReadServerTime(), backend::ReadServerTime()};
  EXPECT_THAT(Outcomes(times), ElementsAre(true, false, true));

  Play("fail 1 read_user_data 2");
  const auto time = backend::ReadServerTime();
  const std::vector reads = {backend::ReadUserData({"coin"}), backend::ReadUserData({"coin"}),
                             backend::ReadUserData({"coin"})};
  EXPECT_TRUE(Await(time));
  EXPECT_THAT(Outcomes(reads), ElementsAre(false, false, true));
  // One sign-in, four reads of the time and three of user data make 8; the read through host_ is
  // not among them.
  EXPECT_EQ(Printed("calls"),
            "8 sign_in read_server_time read_server_time read_server_time "
            "read_server_time read_user_data read_user_data read_user_data\n");
}

TEST_F(CallCommands, RestartAfterEndsTheGameOnceTheCallIsAnsweredAndKeepsBackTheNext) {
  Play("restart after 2");
  const std::vector writes = {backend::WriteUserData({{"one", "1"}}),
                              backend::WriteUserData({{"two", "2"}}),
                              backend::WriteUserData({{"three", "3"}})};
  // The kill falls within `wait 1`. The lines up to the first plain `restart` are then dropped, so
  // `tap Nothing` does not run and two lines are left.
  EXPECT_THROW(Play("wait 1\ntap Nothing\nrestart\nwait 2\nrestart"), Driver::Restart);
  EXPECT_EQ(host_->ReadRecord("two"), "2");
  EXPECT_EQ(host_->ReadRecord("three"), std::nullopt);
  EXPECT_FALSE(writes[1].IsDone());  // the game has not heard of it
  ASSERT_EQ(driver_.Pending().size(), 2);
  EXPECT_EQ(driver_.Pending().front().text, "wait 2");
}

TEST_F(CallCommands, RestartAfterSomeFramesLetsTheGameGoOnMeanwhile) {
  Play("restart after 1 30");
  const auto late = backend::ReadServerTime();
  // 0.4 s is 24 frames, fewer than the 30 allowed, so the script gets as far as its false
  // `expect`. The armed kill outlasts that failure.
  EXPECT_THROW(Play("wait 0.4\nexpect text \"never\""), std::runtime_error);
  EXPECT_TRUE(late.IsDone());
  EXPECT_THROW(Play("wait 1"), Driver::Restart);
  EXPECT_TRUE(driver_.Pending().empty());
}
