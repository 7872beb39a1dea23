// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/settings/sound_setting.h"

#include "platform/engine/binder.h"
#include "platform/engine/clog.h"

namespace {

// Looks up built-in sounds by index, with one bounds check for both lists. Of three clips, indexes
// 0 to 2 return theirs, which may be null; -1 and 3 log the caller's complaint and return null.
SoundPtr ClipAt(const std::vector<SoundPtr>& clips, int index, std::string_view complaint) {
  if (index >= 0 && index < std::ssize(clips)) return clips[index];
  CLog::Log(complaint, CLog::ERROR);
  return nullptr;
}

}  // namespace

SoundPtr SoundSetting::GetBgm(int index) const {
  return ClipAt(bgmList_, index, "GetBgm index Error");
}

SoundPtr SoundSetting::GetEffect(int index) const {
  return ClipAt(effectList_, index, "GetEffect index Error");
}

void SoundSetting::Bind(Binder& bind) {
  BIND_FIELD(bgmList_);
  BIND_FIELD(effectList_);
}
REGISTER_COMPONENT(SoundSetting);
