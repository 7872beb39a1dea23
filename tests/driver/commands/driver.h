// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>

#include "driver/commands/screen_reader.h"
#include "driver/commands/script.h"
#include "platform/engine/input.h"

class BackendHost;
class Engine;
class Window;

// Plays the commands of a script (docs/driver.md) on a running game, on the virtual clock.
class Driver {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;

  // Thrown when the script needs a new process; what is left of it is then in Pending().
  struct Restart {};

  Driver(Engine& engine, BackendHost& backend);
  ~Driver();

  // Throws std::runtime_error, naming the line and describing the screen, at the first failure.
  void Play(Script script);
  const Script& Pending() const { return pending_; }
  // The commands that changed the server, the last of each kind, so that a restarted process can
  // play them again: a server in the process ends with it, where a real one would go on.
  std::vector<std::string> ServerChanges() const;
  void RunFrames(int count = 1);

  // Called after each step of the engine with the real seconds it took, where a window would draw.
  // The benchmarks time frames so.
  std::function<void(double)> afterStep;

 private:
  using Words = std::vector<std::string>;

  void Execute(const ScriptLine& line);
  void RunSeconds(double seconds);
  void Post(InputEvent event);
  void Press(Vec2 point, double seconds);
  void DragBetween(Vec2 from, Vec2 to);
  void TouchAtRandom();
  std::optional<TouchPoint> WayBack();
  void StepBack();
  bool Wander(const Words& words, const std::function<void()>& step);
  bool Holds(const Words& condition);
  void RunUntil(const Words& condition, const std::function<void()>& step);
  void AwaitAnswers();
  std::string ReadRecord(const std::string& key);

  void Tap(const Words& words);
  void Hold(const Words& words);
  void Drag(const Words& words);
  void Wheel(const Words& words);
  void Type(const Words& words);
  void Key(const Words& words);
  void Wait(const Words& words);
  void Pause(const Words& words);
  void Resume(const Words& words);
  void Until(const Words& words);
  void Expect(const Words& words);
  void KeepTapping(const Words& words);
  void Tree(const Words& words);
  void Size(const Words& words);
  void Shot(const Words& words);
  void Record(const Words& words);
  void MoveClock(const Words& words);
  void MoveDeviceClock(const Words& words);
  void Network(const Words& words);
  void Maintenance(const Words& words);
  void TitleData(const Words& words);
  void RestartGame(const Words& words);
  void ArmKill(const Words& words);
  void KillWhenDue();
  void Fail(const Words& words);
  void FailInTurn(int nth, std::string name, int times);
  void Calls(const Words& words);
  void Monkey(const Words& words);
  void BackOut(const Words& words);
  void Include(const Words& words);

  Engine& engine_;
  BackendHost& backend_;
  std::unique_ptr<Window> window_;
  std::mt19937 monkeyRandom_;
  Script pending_;
  ScriptLine current_;
  double skippedSeconds_ = 0;  // while the game is in the background
  // An armed `restart after`: the count of the game's calls, then the frames still to run.
  struct Kill {
    size_t calls = 0;
    int frames = 0;
  };
  std::optional<Kill> kill_;
  std::map<std::string, std::string> serverChanges_;  // by what each changes
  // The ways back that `back-out` has tapped, each with what could be touched then.
  std::set<std::string> triedWaysBack_;
};
