// SPDX-License-Identifier: GPL-3.0-or-later
// The driver's `clock`: without a value it prints the time in the form that --now takes, so that
// a later run can go on from the moment at which this one ended. With `device` it moves the
// game's clock alone.

#include "platform/text/strings.h"
#include "platform/time/device_clock.h"
#include "support/game_test.h"

class ClockCommand : public GameTest {
 protected:
  DateTime Printed() {
    testing::internal::CaptureStdout();
    Play("clock");
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(printed.ends_with("Z\n")) << printed;
    return DateTime::Parse(Trim(printed));
  }
};

TEST_F(ClockCommand, PrintsTheTimeThatItMoves) {
  Play("wait 1.5");
  const DateTime first = Printed();
  EXPECT_NEAR((DeviceClock::UtcNow() - first).TotalSeconds(), 0, 0.001);
  Play("clock +90");
  EXPECT_NEAR((Printed() - first).TotalSeconds(), 90, 0.001);
}

TEST_F(ClockCommand, TheDeviceClockMovesAloneAndTheServerKeepsItsTime) {
  SignInAs();
  const DateTime device = Printed();
  const DateTime server = *Await(backend::ReadServerTime());
  Play("clock +90 device");
  EXPECT_NEAR((Printed() - device).TotalSeconds(), 90, 0.5);
  EXPECT_NEAR((*Await(backend::ReadServerTime()) - server).TotalSeconds(), 0, 0.5);
}
