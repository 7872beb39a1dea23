// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/effects/unit_sound_player.h"

#include "support/audio_test.h"

namespace {

using Action = UnitSoundPlayer::ActionID;

class UnitSoundTest : public AudioTest {};

TEST_F(UnitSoundTest, EachActionHasItsSuffixAndAnyOtherNone) {
  // A name is "us", the unit's id and the action's suffix. The cast value 9 matches none of the
  // listed actions and gets the bare name, as NONE does.
  const std::pair<Action, const char*> names[] = {
      {Action::NONE, "us12"},      {Action::ATTACK, "us12a"},       {Action::ATTACK_HIT, "us12ah"},
      {Action::DAMAGE, "us12d"},   {Action::STUN, "us12s"},         {Action::IDLE, "us12i"},
      {Action::CRITICAL, "us12c"}, {static_cast<Action>(9), "us12"}};
  for (const auto& [action, name] : names) {
    EXPECT_EQ(UnitSoundPlayer::GetAudioFileName(12, action), name);
  }
}

// Only a hit has a common sound to fall back on.
TEST_F(UnitSoundTest, AMissingClipIsSilentButForTheHitsCommonSound) {
  UnitSoundPlayer::SetResource({{"us12a", Steady(100, 1)}, {"ls_sound_3", Steady(7, 1)}});
  UnitSoundPlayer::Play(12, Action::ATTACK);
  UnitSoundPlayer::LeaderSkillPlay(3);
  // The clips are steady at 100 and 7, so 107 shows that both play at once and are added together.
  EXPECT_EQ(Peak(), 107);
  // Lets both clips run out; otherwise they would still sound in the check for silence.
  RunFrames(70);

  UnitSoundPlayer::Play(12, Action::STUN);
  UnitSoundPlayer::LeaderSkillPlay(4);
  EXPECT_EQ(Peak(), 0);
  // No us12ah was set above, so what is heard can only be the common sound.
  UnitSoundPlayer::Play(12, Action::ATTACK_HIT);
  EXPECT_GT(Peak(10), 0);
}

}  // namespace
