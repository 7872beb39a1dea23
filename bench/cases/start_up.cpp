// SPDX-License-Identifier: GPL-3.0-or-later
// Starting the game and changing scenes. Where the driver plays, its clock skips every wait, so
// the real seconds are the processor's; a player's seconds add the waits that a frame takes.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <fstream>

#include "figures.h"
#include "fresh_process.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_loader.h"
#include "platform/storage/folders.h"
#include "played_game.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr char kRegister[] = "include tests/journeys/steps/register.play";
constexpr char kEnter[] = "include tests/journeys/steps/enter.play";
constexpr char kTitleToLobby[] = R"(keep-tapping touchtoNextScene until scene EntryScene
keep-tapping DownLoadYesNo/Yes DefaultOk/Ok DailyBonus CloseNotice until scene Lobby 120)";
constexpr char kTour[] = "include bench/cases/scene_tour.play";
constexpr double kFrameSeconds = 1.0 / 60;
constexpr int kStarts = 5;
// A scene's first frames upload its pictures, so they count as part of the change.
constexpr int kFramesOfAChange = 3;

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Registers, starts the game again and enters it, downloading every archive on the way.
void RegisterAndEnter(PlayedGame& game) {
  game.Play(kRegister);
  game.Start();
  game.Play(kEnter);
}

// With registration and the download of every archive.
void FirstStart(benchmark::State& state) {
  for (auto _ : state) {
    PlayedGame game;
    RegisterAndEnter(game);
  }
}
BENCHMARK(FirstStart)->Unit(benchmark::kMillisecond);

void ReturningStart(benchmark::State& state) {
  PlayedGame game;
  RegisterAndEnter(game);
  for (auto _ : state) {
    game.Start();
    game.Play(kEnter);
  }
}
BENCHMARK(ReturningStart)->Unit(benchmark::kMillisecond);

// Set in a fresh process of this program to a file, where it writes the seconds from the moment
// before it was started, given in kStartedAt as nanoseconds of the steady clock, to its first
// frame.
constexpr char kStartVariable[] = "LANTERN_BENCH_START_RESULTS";
constexpr char kStartedAt[] = "LANTERN_BENCH_STARTED_AT";

// In the fresh process: the seconds since the parent started it.
double SecondsSinceStarted() {
  const char* startedAt = std::getenv(kStartedAt);
  const Clock::time_point start{std::chrono::nanoseconds(std::stoll(startedAt ? startedAt : "0"))};
  return SecondsSince(start);
}

// Starts a fresh process of this program for each iteration, which runs only the case and shows
// one frame, and keeps the mean of its seconds from the start of the process to that frame.
void TimeFromProgramStart(benchmark::State& state, const std::string& caseName,
                          const std::string& name, const std::function<void()>& firstFrame) {
  if (const char* results = std::getenv(kStartVariable)) {
    firstFrame();
    std::ofstream(results) << SecondsSinceStarted() << '\n';
    return state.SkipWithError("measured in a fresh process");
  }
  double total = 0;
  for (auto _ : state) {
    const auto startedAt = Clock::now().time_since_epoch();
    const std::string environment =
        fmt::format("{}={}", kStartedAt,
                    std::chrono::duration_cast<std::chrono::nanoseconds>(startedAt).count());
    const std::optional<std::string> seconds =
        RunAlone(fmt::format("^{}/", caseName), kStartVariable, environment);
    if (!seconds) return state.SkipWithError("the fresh process failed");
    total += std::stod(*seconds);
    state.SetIterationTime(std::stod(*seconds));
  }
  figures::Measure(name, total / state.iterations());
}

// The yardstick of the first frame: a bare SDL program opens an offscreen window and shows one
// empty frame.
void EmptyWindow(benchmark::State& state) {
  TimeFromProgramStart(state, "EmptyWindow", "start.window", [] {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
    SDL_Window* window = SDL_CreateWindow("empty", 0, 0, 1136, 640, 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer);
    PresentAndWait(renderer);
  });
}
BENCHMARK(EmptyWindow)->Iterations(kStarts)->UseManualTime()->Unit(benchmark::kMillisecond);

// What the game's main function does until its first scene is on screen, on a new data folder.
void FirstFrame(benchmark::State& state) {
  TimeFromProgramStart(state, "FirstFrame", "start.game", [] {
    const TemporaryFolder data;
    SetDataFolder(data.Path());
    Window window({.offscreen = true});
    Engine engine({.headless = true});
    const BackendHost backend;
    window.ReportSize(engine);
    Scene::Load(0);
    do {
      engine.Step(kFrameSeconds);
    } while (SceneLoader::Get().request);
    window.Draw();
    PresentAndWait(window.Renderer());
  });
}
BENCHMARK(FirstFrame)->Iterations(kStarts)->UseManualTime()->Unit(benchmark::kMillisecond);

// Watches the first frames of each scene for the longest pass of the loop: a step with the try at
// showing its frame, or a later try while the frame's pictures are still being prepared.
struct ChangeWatch {
  void Frame(double step, const std::vector<double>& tries) {
    if (Scene::Name() != scene) {
      scene = Scene::Name();
      framesLeft = kFramesOfAChange;
      ++changes;
    }
    if (framesLeft-- <= 0) return;
    longestStep = std::max(longestStep, step);
    mostTries = std::max(mostTries, std::ssize(tries));
    for (size_t i = 0; i < tries.size(); ++i) {
      const double pass = tries[i] + (i == 0 ? step : 0);
      if (pass > longest) slowest = scene;
      longest = std::max(longest, pass);
    }
  }

  std::string scene;
  int framesLeft = 0;
  int changes = 0;
  double longestStep = 0;
  double longest = 0;
  std::ptrdiff_t mostTries = 0;
  std::string slowest;  // the scene of the longest
};

// The longest pass of the loop among the first frames of each scene on a tour.
void SceneChanges(benchmark::State& state) {
  for (auto _ : state) {
    PlayedGame game;
    ChangeWatch watch;
    game.OnFrame([&](double step) { watch.Frame(step, game.TimeShowing()); });
    game.Play(kTour);
    game.OnFrame(nullptr);
    state.counters["changes"] = watch.changes;
    state.counters["longest_ms"] = watch.longest * 1000;
    state.counters["longest_step_ms"] = watch.longestStep * 1000;
    state.counters["most_tries"] = static_cast<double>(watch.mostTries);
    state.SetLabel("slowest into " + watch.slowest);
    figures::Measure("scene.longest", watch.longest * 1000);
  }
}
BENCHMARK(SceneChanges)->Iterations(1)->Unit(benchmark::kMillisecond);

// From the title to the home lobby, for a player who has been there before and so has every
// archive. A frame lasts a sixtieth of a second, or longer when its step takes longer.
void TitleToLobby(benchmark::State& state) {
  PlayedGame game;
  RegisterAndEnter(game);
  for (auto _ : state) {
    game.Start();
    game.Play("keep-tapping Skip until tappable touchtoNextScene");
    double seconds = 0;
    game.OnFrame([&](double step) { seconds += std::max(step, kFrameSeconds); });
    game.Play(kTitleToLobby);
    game.OnFrame(nullptr);
    state.counters["player_seconds"] = seconds;
    figures::Measure("returning.seconds", seconds);
  }
}
BENCHMARK(TitleToLobby)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
