// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/core/cds.h"
#include "framework/core/csv_writer.h"
#include "framework/core/object_pool.h"
#include "framework/core/time_scale_controller.h"
#include "framework/dialogs/dialog_manager.h"
#include "framework/services/sound_manager.h"
#include "framework/services/video_manager.h"
#include "platform/engine/binder.h"
#include "platform/engine/clog.h"
#include "platform/engine/singleton.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/storage/kept_file.h"
#include "platform/storage/save_file.h"
#include "support/engine_test.h"
#include "support/managers.h"

using ::testing::ElementsAre;

// The count belongs to one instance, so a value of 1 on the survivor shows that it woke exactly
// once, however many copies were spawned beside it.
class CountingManager : public Singleton<CountingManager> {
 public:
  int wakings = 0;

 private:
  void OnAwake() override { ++wakings; }
};

// Overrides nothing, so it stands for a manager that has no set-up of its own.
class BareManager : public Singleton<BareManager> {};

// Stands first in the spawned tree, so that its OnCreate asks for the manager before either copy
// has woken.
class EarlyAsker : public Component {
  void OnCreate() override { CountingManager::Instance(); }
};

REGISTER_COMPONENT(CountingManager);
REGISTER_COMPONENT(BareManager);
REGISTER_COMPONENT(EarlyAsker);

using Core = EngineTest;

TEST_F(Core, TheFirstSingletonWinsAlsoWhenItIsFoundBeforeItWakes) {
  const auto scene = Spawn(R"(<object><EarlyAsker/>
      <object name="First"><CountingManager/></object>
      <object name="Second"><CountingManager/></object></object>)");
  RunFrames();
  // EarlyAsker is a component of the root and not a child, so the one child left is "First"; the
  // object "Second" went together with its manager.
  EXPECT_EQ(scene->ChildCount(), 1);
  EXPECT_EQ(CountingManager::Instance().Owner().Name(), "First");
  EXPECT_EQ(CountingManager::Instance().wakings, 1);

  scene->DestroyImmediately();
  // With the winner destroyed, the next call makes a fresh manager on an object named after its
  // class.
  EXPECT_EQ(CountingManager::Instance().Owner().Name(), "CountingManager");
}

// Whatever set-up a manager has, or none, it cannot skip the duplicate check.
TEST_F(Core, ALaterManagerDestroysItsObjectWhateverItsSetUp) {
  const auto runFrame = [this] { RunFrames(); };
  ExpectALaterCopyDestroysItsObject<BareManager>(runFrame);
  ExpectALaterCopyDestroysItsObject<CountingManager>(runFrame);
  EXPECT_EQ(CountingManager::Instance().wakings, 1);
  ExpectALaterCopyDestroysItsObject<DialogManager>(runFrame);
  ExpectALaterCopyDestroysItsObject<SoundManager>(runFrame);
  ExpectALaterCopyDestroysItsObject<VideoManager>(runFrame);
}

TEST_F(Core, TheTimeScaleFollowsFromAllRequests) {
  // The result is not simply the smallest request: battle_pause at 0.3 beats a dialog's 0, and
  // battle_speed at 0.5 beats a cinematic's 0.25. A cinematic of 2 alone leaves the scale at 1.
  const std::pair<std::map<std::string, float>, float> cases[] = {
      {{{"dialog", 0}, {"battle_speed", 2}}, 0},
      {{{"battle_speed", 2}}, 2},
      {{{"battle_speed", 0.5f}, {"cinematic", 0.25f}}, 0.5f},
      {{{"battle_pause", 0.3f}, {"dialog", 0}}, 0.3f},
      {{{"cinematic", 2}}, 1},
  };
  for (const auto& [requests, scale] : cases) {
    // The controller is static, so requests of the case before would otherwise still count in this
    // one.
    TimeScaleController::ForceSetTimeScale(1);
    // A std::map walks its keys in sorted order, so battle_speed is added before dialog however
    // the case is written.
    for (const auto& [id, value] : requests) TimeScaleController::AddTimeScale(id, value);
    EXPECT_EQ(TimeScaleController::GetTimeScale(), scale);
  }

  // A forced scale drops every request, and releasing one that is gone changes nothing.
  TimeScaleController::AddTimeScale("dialog", 0);
  TimeScaleController::ForceSetTimeScale(0.3f);
  TimeScaleController::RestoreTimeScale("dialog");
  // Had the dialog's request survived the forced scale, releasing it would have moved the scale
  // away from 0.3.
  EXPECT_FLOAT_EQ(TimeScaleController::GetTimeScale(), 0.3f);
  TimeScaleController::AddTimeScale("battle_speed", 2);
  // A new request takes over from the forced scale, and releasing the last one gives 1 rather than
  // the forced 0.3 again.
  EXPECT_EQ(TimeScaleController::GetTimeScale(), 2);
  TimeScaleController::RestoreTimeScale("battle_speed");
  EXPECT_EQ(TimeScaleController::GetTimeScale(), 1);
}

TEST_F(Core, ASaveFileKeepsOtherKeysAndReadsDamageAsAbsent) {
  CDS first("setup");
  first.AddData("bgm", 1);
  first.AddData("se", std::vector{4, 5});
  first.Save();

  // This one never loads before it saves, so "se" can be read below only if Save merges its keys
  // into the file instead of replacing it.
  CDS second("setup");
  second.AddData("bgm", 0);
  second.Save();
  ASSERT_TRUE(second.Load());
  EXPECT_EQ(second.GetData("bgm", 7), 0);
  EXPECT_EQ(second.GetListTypeData<int>("se"), (std::vector{4, 5}));
  // A list asked for as a single number counts as missing, so the default comes back.
  EXPECT_EQ(second.GetData("se", 7), 7);

  // Damage that its copy cannot mend.
  for (const auto& path : {SaveFile("setup").Path(), KeptFile::CopyOf(SaveFile("setup").Path())}) {
    ReplaceFile(path, "{\"bgm\":");
  }
  EXPECT_FALSE(CDS("setup").Load());

  // Saving without any data still makes the file, which a second object of the same name then
  // finds.
  CDS("ferms").Save();
  EXPECT_TRUE(CDS("ferms").CheckDataFileExists());
}

TEST_F(Core, ASaveFileLogsWhichKindOfReadMissed) {
  std::vector<std::string> misses;
  CLog::Listen([&](std::string_view line, auto) {
    if (line.find("Fail") != std::string_view::npos) misses.emplace_back(line);
  });
  const CDS file("NoticeFlag");
  EXPECT_EQ(file.GetData<int>("hidden"), std::nullopt);
  EXPECT_EQ(file.GetListTypeData<int>("hidden"), std::nullopt);
  // The listener holds a reference to the local misses, so it has to be taken off before the test
  // returns.
  CLog::Listen({});
  EXPECT_THAT(misses, ElementsAre("CDS GetData Fail : not found key",
                                  "CDS DataSaveManager GetListTypeData Fail : not found key"));
}

TEST_F(Core, CsvValuesAreQuoted) {
  CsvWriter writer(DataFolder() / "out.csv");
  // A quote inside a value is doubled, and an empty value still gets its pair of quotes.
  writer.WriteLine({"a", "b\"c", ""});
  writer.Close();
  EXPECT_EQ(ReadFile(DataFolder() / "out.csv"), "\"a\",\"b\"\"c\",\"\"\n");
}

TEST_F(Core, APoolRefillsByItsAdditionCount) {
  int made = 0;
  ObjectPool<int> pool(3, 2, [&] { return ++made; });
  // The first three come out last made first, as 3, 2, 1. The pool is then empty, makes 4 and 5,
  // and hands out 5.
  for (const int expected : {3, 2, 1, 5}) EXPECT_EQ(pool.Pop(), expected);
  EXPECT_EQ(made, 5);

  // Without an addition count it refills by its first count.
  made = 0;
  ObjectPool<int> refilling(3, 0, [&] { return ++made; });
  // Three pops empty the first batch and the fourth brings another three, so six are made in all.
  for (int pop = 0; pop < 4; ++pop) refilling.Pop();
  EXPECT_EQ(made, 6);
}
