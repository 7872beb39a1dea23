// The commands that touch and type.

#include "driver/commands/driver.h"
#include "driver/commands/screen_reader.h"
#include "platform/engine/engine.h"

namespace {

using Kind = InputEvent::Kind;

constexpr int kDragFrames = 15;
constexpr unsigned kMonkeyDragsOneIn = 8;
constexpr unsigned kMonkeyLongestRest = 45;  // frames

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

void Driver::Monkey(const Words& words) {
  const bool hasGoal = words.size() > 1;
  if (hasGoal && (words[1] != "until" || words.size() < 4)) {
    throw std::runtime_error("only `until` and a condition may follow the count");
  }
  const auto arrived = [&] { return hasGoal && Holds({words.begin() + 2, words.end()}); };

  for (int left = static_cast<int>(ToNumber(words[0])); left > 0 && !arrived(); --left) {
    if (engine_.IsQuitRequested()) {
      const std::string goal = hasGoal ? RestOfLine(current_.text, 2) : "";
      pending_.push_front({current_.where, fmt::format("monkey {} {}", left, goal)});
      throw Restart();
    }
    TouchAtRandom();
  }
  if (hasGoal && !arrived()) throw std::runtime_error("the monkey did not get there");
}
