// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle_lobby/raid/raid_display.h"

#include "framework/catalogue/unit_info_manager.h"
#include "network/shared/string_message.h"
#include "platform/text/format.h"
#include "platform/text/strings.h"
#include "platform/time/device_clock.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_progress_bar.h"

// Turns a raid's row into what the panels test and show. HasStatus raises only the row's side, so
// the status passed in must already be in capitals.
bool HasStatus(const rows::Raid& raid, std::string_view status) {
  return ToUpper(raid.status) == status;
}

float SecondsSinceListed(const rows::Raid& raid) {
  return static_cast<float>((DeviceClock::Now() - raid.timeStamp).TotalSeconds());
}

// Fractions are cut off, and hours do not roll over into days: 90061.5 seconds give 25, 1 and 1.
std::string CountdownText(float seconds) {
  const std::chrono::hh_mm_ss left(std::chrono::seconds(static_cast<int>(seconds)));
  return FormatText(Define::StringMessage::FULL_TIME, left.hours().count(), left.minutes().count(),
                    left.seconds().count());
}

std::string BossName(const rows::Raid& raid) {
  return UnitInfoManager::Instance().RequireUnitInfo(raid.boss_id).name;
}

void ShowBossHealth(UIProgressBar& bar, const rows::Raid& raid) {
  // A maximum of zero gives an empty bar instead of a division by zero. 250 of 1000 gives 0.25,
  // worded as 25.0%.
  bar.SetValue(raid.raid_max_hp > 0 ? static_cast<float>(raid.raid_hp) / raid.raid_max_hp : 0);
  bar.Owner().FindChild("Label")->Get<UILabel>()->SetText(FormatText("{0:N1}%", bar.Value() * 100));
}
