// SPDX-License-Identifier: GPL-3.0-or-later
// The commands that touch and type.

#include "driver/commands/driver.h"
#include "driver/commands/screen_reader.h"
#include "platform/engine/engine.h"

namespace {

using Kind = InputEvent::Kind;

constexpr int kDragFrames = 15;
constexpr unsigned kMonkeyDragsOneIn = 8;
constexpr unsigned kMonkeyLongestRest = 45;  // frames
constexpr int kFramesAfterWayBack = 60;      // for the new screen to come in

// The names of the controls by which a player leaves a screen, in the order in which a player
// looks for them: the way out of a dialog, the screen's way back, the way home.
constexpr std::string_view kWaysOut[] = {"Close", "Cancel", "No", "Ok"};
constexpr std::string_view kWaysBack[] = {"Back", "BackButton"};
constexpr std::string_view kWaysHome[] = {"BackToHome", "HomeButton"};

std::string_view LastName(std::string_view path) {
  path = path.substr(path.rfind('/') + 1);
  return path.substr(0, path.find("(Clone)"));
}

// Lower is sooner; none for a control that leads elsewhere. Every close control of the game's
// own, such as CloseNotice, has a name that begins so.
std::optional<int> WayBackRank(std::string_view path) {
  const std::string_view name = LastName(path);
  if (name.starts_with("Close") || std::ranges::count(kWaysOut, name)) return 0;
  if (std::ranges::count(kWaysBack, name)) return 1;
  if (std::ranges::count(kWaysHome, name)) return 2;
  return std::nullopt;
}

// What can be touched, which tells one screen from another.
std::string ScreenOf(const std::vector<TouchPoint>& points) {
  std::string screen;
  for (const TouchPoint& point : points) screen += point.path + '\n';
  return screen;
}

}  // namespace

void Driver::Post(InputEvent event) {
  if (engine_.IsQuitRequested()) throw std::runtime_error("the game has ended");
  Input::Post(std::move(event));
  RunFrames();
}

void Driver::Press(Vec2 point, double seconds) {
  Post({Kind::kPress, point});
  RunSeconds(seconds);
  Input::Post({Kind::kRelease, point});
  RunFrames();
}

void Driver::DragBetween(Vec2 from, Vec2 to) {
  Post({Kind::kPress, from});
  for (int frame = 1; frame <= kDragFrames; ++frame) {
    Input::Post({Kind::kMove, Mix(from, to, static_cast<float>(frame) / kDragFrames)});
    RunFrames();
  }
  Input::Post({Kind::kRelease, to});
  RunFrames();
}

void Driver::Tap(const Words& words) {
  Press(AimAt(words[0]), 0);
}

void Driver::Hold(const Words& words) {
  Press(AimAt(words[0]), ToNumber(words[1]));
}

void Driver::Drag(const Words& words) {
  DragBetween(AimAt(words[0]), PointOf(words[1]));
}

void Driver::Wheel(const Words& words) {
  Post({Kind::kWheel, PointOf(words[0]), static_cast<float>(ToNumber(words[1]))});
}

void Driver::Type(const Words&) {
  if (!Input::TextEntryArea()) throw std::runtime_error("no field is taking text");
  Post({.kind = Kind::kText, .text = RestOfLine(current_.text, 1)});
}

void Driver::Key(const Words& words) {
  Post({.kind = Kind::kKeyDown, .text = words[0]});
  Input::Post({.kind = Kind::kKeyUp, .text = words[0]});
  RunFrames();
}

void Driver::TouchAtRandom() {
  const auto below = [this](size_t count) { return monkeyRandom_() % count; };
  const auto anywhere = [&] { return Vec2{below(Screen::Width()), below(Screen::Height())}; };

  const std::vector<TouchPoint> points = TouchPoints();
  const Vec2 point = points.empty() ? anywhere() : points[below(points.size())].point;
  if (below(kMonkeyDragsOneIn) == 0) {
    DragBetween(point, anywhere());
  } else {
    Press(point, 0);
  }
  if (Input::TextEntryArea()) Post({.kind = Kind::kText, .text = "さる"});
  RunFrames(static_cast<int>(below(kMonkeyLongestRest)));
}

// The topmost control of the best rank that has not been tried on this same screen. One that was
// leads nowhere from it: it is disabled, or the screen refuses to be left as it stands, as team
// editing does with an empty group. Then the player tries something else.
std::optional<TouchPoint> Driver::WayBack() {
  const std::vector<TouchPoint> points = TouchPoints();
  const std::string screen = ScreenOf(points);
  std::optional<std::pair<int, TouchPoint>> best;
  for (const TouchPoint& point : points) {
    const std::optional<int> rank = WayBackRank(point.path);
    if (!rank || triedWaysBack_.contains(screen + point.path)) continue;
    if (!best || *rank < best->first) best = {*rank, point};
  }
  if (!best) return std::nullopt;
  triedWaysBack_.insert(screen + best->second.path);
  return best->second;
}

void Driver::StepBack() {
  if (const std::optional<TouchPoint> way = WayBack()) {
    Press(way->point, 0);
    return RunFrames(kFramesAfterWayBack);
  }
  TouchAtRandom();
}

void Driver::Monkey(const Words& words) {
  const bool hasGoal = words.size() > 1;
  if (hasGoal && (words[1] != "until" || words.size() < 4)) {
    throw std::runtime_error("only `until` and a condition may follow the count");
  }
  if (!Wander(words, [this] { TouchAtRandom(); }) && hasGoal) {
    throw std::runtime_error("the monkey did not get there");
  }
}

void Driver::BackOut(const Words& words) {
  if (words[1] != "until") throw std::runtime_error("`until` and a condition follow the count");
  triedWaysBack_.clear();
  if (!Wander(words, [this] { StepBack(); })) {
    throw std::runtime_error("no way back leads there from this screen");
  }
}

// Runs at most the count of steps until the condition after `until`, if any, holds; says whether
// it does. A step that ends the game leaves the rest of the command for the next process.
bool Driver::Wander(const Words& words, const std::function<void()>& step) {
  const bool hasGoal = words.size() > 1;
  const auto arrived = [&] { return hasGoal && Holds({words.begin() + 2, words.end()}); };
  for (int left = static_cast<int>(ToNumber(words[0])); left > 0 && !arrived(); --left) {
    if (engine_.IsQuitRequested()) {
      const std::string rest = hasGoal ? RestOfLine(current_.text, 2) : "";
      const std::string command = SplitWords(current_.text).front();
      pending_.push_front({current_.where, fmt::format("{} {} {}", command, left, rest)});
      throw Restart();
    }
    step();
  }
  return arrived();
}
