// SPDX-License-Identifier: GPL-3.0-or-later
#include "driver/commands/driver.h"

#include "driver/commands/screen_reader.h"
#include "platform/backend/backend.h"
#include "platform/device/desktop.h"
#include "platform/engine/engine.h"
#include "platform/engine/picture.h"
#include "platform/engine/report.h"
#include "platform/engine/scene.h"
#include "platform/render/output/window.h"
#include "platform/storage/files.h"
#include "platform/text/strings.h"
#include "platform/time/device_clock.h"

namespace {

// Plays a script line by line: Play takes the next line, Execute finds its command in a table and
// calls the member function for it, and commands that take time end in RunFrames, which moves the
// clock and steps the engine. `expect`, `until` and `keep-tapping` judge their conditions through
// Holds, and the last two repeat a step through RunUntil. A failure travels as an exception to
// Play, which adds the line and the screen to it. Restart passes through Play unchanged, with the
// lines not yet run still in pending_.
constexpr double kDefaultPatience = 30;
constexpr int kFramesBetweenRounds = 15;

// Counts the words of the condition itself, so that a word after them can be read as the patience.
// "text Hello 5" gives 2, and "not record coin 7 10" gives 4, which makes the 10 at index 4 the
// seconds.
size_t ConditionLength(const std::vector<std::string>& words) {
  const size_t kind = words.at(0) == "not" ? 1 : 0;
  return kind + (words.at(kind) == "record" ? 3 : 2);
}

}  // namespace

// The random generator takes its seed from the engine's options, so the same seed gives the same
// sequence of numbers.
Driver::Driver(Engine& engine, BackendHost& backend)
    : engine_(engine), backend_(backend), monkeyRandom_(engine.Options().seed) {}

// Defined here because Window is only declared in the header, and unique_ptr needs the whole type
// to delete it.
Driver::~Driver() = default;

void Driver::Play(Script script) {
  pending_ = std::move(script);
  while (!pending_.empty()) {
    // A copy, because the line leaves the queue before it runs. Commands read their raw text from
    // current_, and some add lines to pending_ or remove them.
    current_ = pending_.front();
    pending_.pop_front();
    try {
      Execute(current_);
    } catch (const std::exception& error) {
      // Restart does not derive from std::exception, so this handler does not turn it into a
      // failure.
      throw std::runtime_error(fmt::format("{}: {}\n  {}\n{}", current_.where, current_.text,
                                           error.what(), DescribeScreen()));
    }
  }
}

void Driver::Execute(const ScriptLine& line) {
  struct Command {
    std::string_view name;
    void (Driver::*run)(const Words&);
    size_t fewest;
    size_t most;
  };
  static constexpr Command kCommands[] = {
      {"tap", &Driver::Tap, 1, 1},
      {"hold", &Driver::Hold, 2, 2},
      {"drag", &Driver::Drag, 2, 2},
      {"wheel", &Driver::Wheel, 2, 2},
      {"type", &Driver::Type, 1, 99},
      {"key", &Driver::Key, 1, 1},
      {"wait", &Driver::Wait, 1, 1},
      {"pause", &Driver::Pause, 0, 0},
      {"resume", &Driver::Resume, 0, 0},
      {"until", &Driver::Until, 2, 5},
      {"expect", &Driver::Expect, 2, 4},
      {"tree", &Driver::Tree, 0, 0},
      {"shot", &Driver::Shot, 1, 1},
      {"record", &Driver::Record, 1, 99},
      {"clock", &Driver::MoveClock, 0, 2},
      {"network", &Driver::Network, 1, 1},
      {"monkey", &Driver::Monkey, 1, 6},
      {"back-out", &Driver::BackOut, 4, 6},
      {"restart", &Driver::RestartGame, 0, 3},
      {"include", &Driver::Include, 1, 10},
      {"keep-tapping", &Driver::KeepTapping, 4, 99},
      {"fail", &Driver::Fail, 1, 3},
      {"calls", &Driver::Calls, 0, 0},
      {"maintenance", &Driver::Maintenance, 1, 1},
      {"title-data", &Driver::TitleData, 2, 99},
      {"size", &Driver::Size, 1, 1},
  };

  Words words = SplitWords(line.text);
  if (words.empty()) return;
  const auto* command = std::ranges::find(kCommands, words[0], &Command::name);
  if (command == std::end(kCommands)) throw std::runtime_error("there is no such command");
  words.erase(words.begin());
  // The limits leave out the command's name, which has just been erased.
  if (words.size() < command->fewest || words.size() > command->most) {
    throw std::runtime_error("the command has the wrong number of arguments");
  }
  (this->*command->run)(words);
}

void Driver::RunFrames(int count) {
  for (int i = 0; i < count; ++i) {
    DeviceClock::Advance(kFrameSeconds);
    // Time adds up while the engine is not stepped, and the next step gets all of it. After 120
    // skipped frames, the first one that runs is given 121/60 s.
    skippedSeconds_ += kFrameSeconds;
    if (!engine_.IsRunning() || engine_.IsQuitRequested()) continue;

    // Answers are waited for before KillWhenDue, so that a restart comes after the call it was
    // armed for has been answered.
    AwaitAnswers();
    KillWhenDue();
    const auto start = std::chrono::steady_clock::now();
    engine_.Step(std::exchange(skippedSeconds_, 0));
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    if (afterStep) afterStep(took.count());
    const std::vector<std::string> reports = TakeReports();
    if (!reports.empty()) throw std::runtime_error("the engine reported: " + reports[0]);
  }
}

// Rounds to the nearest frame: 0.4 s is 24 frames, and 0 runs none, which lets a tap press and
// release without a rest between.
void Driver::RunSeconds(double seconds) {
  RunFrames(static_cast<int>(std::lround(seconds / kFrameSeconds)));
}

bool Driver::Holds(const Words& condition) {
  // Checked first, since the lines below index the value, or both values of `record`. Words beyond
  // the condition are ignored, so a patience may follow it.
  if (condition.size() < ConditionLength(condition)) throw std::runtime_error("it lacks a value");
  const std::string& kind = condition[0];
  if (kind == "not") return !Holds({condition.begin() + 1, condition.end()});

  const std::string value = Unquoted(condition[1]);
  if (kind == "scene") return Scene::Name() == value || std::to_string(Scene::Index()) == value;
  if (kind == "dialog") return IsDialogOpen(value);
  if (kind == "text") return IsTextVisible(value);
  if (kind == "object") return IsObjectActive(value);
  if (kind == "tappable") return IsTappable(condition[1]);
  // A game that has signed out, as on its way back to the title, holds no record.
  if (kind == "record") return backend::IsSignedIn() && ReadRecord(value) == Unquoted(condition[2]);
  if (kind == "opened")
    return std::ranges::any_of(device::OpenedAddresses(),
                               [&](auto& address) { return address.starts_with(value); });
  if (kind == "game" && value == "ended") return engine_.IsQuitRequested();
  throw std::runtime_error("there is no such condition");
}

// Tests the condition before the first step, so one that already holds costs no frame. The limit
// is measured on the device clock, which means that step has to run frames, or the wait would
// never time out.
void Driver::RunUntil(const Words& condition, const std::function<void()>& step) {
  const size_t length = ConditionLength(condition);
  const double seconds = condition.size() > length ? ToNumber(condition[length]) : kDefaultPatience;
  const DateTime end = DeviceClock::UtcNow().AddSeconds(seconds);
  while (!Holds(condition)) {
    if (DeviceClock::UtcNow() > end)
      throw std::runtime_error(fmt::format("not so in {} s", seconds));
    step();
  }
}

void Driver::Until(const Words& words) {
  RunUntil(words, [this] { RunFrames(); });
}

void Driver::Expect(const Words& words) {
  if (!Holds(words)) throw std::runtime_error("it is not so");
}

void Driver::KeepTapping(const Words& words) {
  const auto until = std::ranges::find(words, "until");
  // `until` and at least two words must be there. Without `until` the iterator is the end and the
  // difference is 0.
  if (words.end() - until < 3) throw std::runtime_error("it lacks its `until` condition");
  const Words condition(until + 1, words.end());
  RunUntil(condition, [&] {
    // The condition is tested again before each target, so that no further tap lands once the goal
    // is reached. Targets that cannot be tapped now are passed over until the next round.
    for (auto target = words.begin(); target != until && !Holds(condition); ++target) {
      if (IsTappable(*target)) Press(AimAt(*target), 0);
    }
    // Up to 15 frames, a quarter of a second, between rounds. They also move the clock when
    // nothing was tappable, so the time limit still comes.
    for (int frame = 0; frame < kFramesBetweenRounds && !Holds(condition); ++frame) RunFrames();
  });
}

void Driver::Wait(const Words& words) {
  RunSeconds(ToNumber(words[0]));
}

void Driver::Pause(const Words&) {
  engine_.SetFocused(false);
  engine_.SetPaused(true);
}

void Driver::Resume(const Words&) {
  engine_.SetPaused(false);
  engine_.SetFocused(true);
  // This frame hands the engine the time skipped during the pause.
  RunFrames();
}

void Driver::Tree(const Words&) {
  fmt::print("{}", DescribeScreen());
}

// As a window that the player drags to another shape: the next frame is laid out anew.
void Driver::Size(const Words& words) {
  int width = 0;
  int height = 0;
  ParseWindowSize(words[0], width, height);
  engine_.Resize(width, height);
  RunFrames();
}

void Driver::Shot(const Words& words) {
  // The window is kept from one shot to the next and replaced only when the screen's size has
  // changed. The old one is released before the new one is made.
  if (!window_ || window_->Size() != Screen::Size()) {
    window_.reset();
    window_ = std::make_unique<Window>(
        WindowOptions{.width = Screen::Width(), .height = Screen::Height(), .offscreen = true});
  }
  ReplaceFile(std::filesystem::absolute(Unquoted(words[0])), window_->Capture()->ToPng());
}

// With arguments it only arms a later restart. Alone it drops an armed one and ends the process's
// part of the script at once.
void Driver::RestartGame(const Words& words) {
  if (!words.empty()) return ArmKill(words);
  kill_.reset();
  throw Restart();
}

void Driver::Include(const Words& words) {
  Script included = ReadInclude(current_, Unquoted(words[0]));
  // The values after the file's name stand for $1, $2 and so on in its lines.
  for (size_t i = words.size() - 1; i >= 1; --i) {
    const std::string mark = fmt::format("${}", i);
    for (ScriptLine& line : included) line.text = ReplaceAll(line.text, mark, Unquoted(words[i]));
  }
  // Put in front, so the included lines run before the rest of the script, and an include within
  // them does the same in turn.
  pending_.insert(pending_.begin(), included.begin(), included.end());
}
