// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/audio/audio_device.h"

#include <gtest/gtest.h>

#include <atomic>
#include <barrier>
#include <thread>

#include "platform/engine/resources.h"
#include "platform/engine/sound.h"
#include "support/engine_test.h"

using AudioDeviceTest = EngineTest;

// The decoder readies itself on the first decode after the device opens, so that is when sounds
// decoded on several threads at once would meet.
TEST_F(AudioDeviceTest, SoundsDecodeOnSeveralThreadsAtOnceFromTheFirstAfterOpening) {
  constexpr int kRounds = 60;
  constexpr int kThreads = 4;
  const std::string ogg = Resources().LoadSound("AB/Sound/Unit/us14s")->ogg;
  const std::vector<std::int16_t> expected = AudioDevice(nullptr).Decode(ogg);
  ASSERT_FALSE(expected.empty());

  for (int round = 0; round < kRounds; ++round) {
    const AudioDevice device(nullptr);
    std::barrier start(kThreads);
    std::atomic<int> alike = 0;
    {
      std::vector<std::jthread> threads;
      for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&] {
          start.arrive_and_wait();
          if (device.Decode(ogg) == expected) ++alike;
        });
      }
    }
    ASSERT_EQ(alike, kThreads) << "round " << round;
  }
}
