// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/missions/mission_beginner_manager.h"

#include "platform/engine/binder.h"

namespace {

// Keeps one completion flag in a data file and hides the button once it is set.
constexpr char kCompleteKey[] = "beginner_mission_complete";

}  // namespace

void MissionBeginnerManager::OnAwake() {
  if (!missionShow.CheckDataFileExists()) missionShow.Save();
  // Saving again is what hides the button in a newly loaded scene.
  if (CheckShowButton()) Save();
}

void MissionBeginnerManager::Save() {
  missionShow.AddData(kCompleteKey, true);
  missionShow.Save();
  if (button_) button_->SetActive(false);
}

void MissionBeginnerManager::Load() {
  missionShow.Load();
  isCompleteAllMission_ = missionShow.GetData(kCompleteKey, false);
}

// True means all is received, so the button should be hidden. The file is read again until the
// flag is found set.
bool MissionBeginnerManager::CheckShowButton() {
  if (!isCompleteAllMission_) Load();
  return isCompleteAllMission_;
}

void MissionBeginnerManager::DeleteMissionBeginnerData() {
  missionShow.DeleteDataFile();
  // A new store also drops the values held in memory.
  missionShow = CDS(filePath_);
  isCompleteAllMission_ = false;
}
void MissionBeginnerManager::Bind(Binder& bind) {
  BIND_OPTIONAL(button_);
}

REGISTER_COMPONENT(MissionBeginnerManager);
