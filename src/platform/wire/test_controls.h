// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a test may ask of a server that was started with test controls. Each is posted as JSON to
// kControlPath + its kName.

#include <boost/describe.hpp>
#include <string>
#include <string_view>

namespace backend::controls {

struct MoveClock {
  static constexpr std::string_view kName = "move_clock";
  double seconds = 0;
};
BOOST_DESCRIBE_STRUCT(MoveClock, (), (seconds))

// Makes the n-th call from now on fail, once. With a name, only calls of that name count: a call's
// kName or an old-road command.
struct FailCall {
  static constexpr std::string_view kName = "fail_call";
  int nth = 1;
  std::string name;
};
BOOST_DESCRIBE_STRUCT(FailCall, (), (nth, name))

struct SetMaintenance {
  static constexpr std::string_view kName = "set_maintenance";
  bool on = false;
};
BOOST_DESCRIBE_STRUCT(SetMaintenance, (), (on))

// Answers after the given time, as a slow call would, holding the worker that took it.
struct Hold {
  static constexpr std::string_view kName = "hold";
  double seconds = 0;
};
BOOST_DESCRIBE_STRUCT(Hold, (), (seconds))

}  // namespace backend::controls
