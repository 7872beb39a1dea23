// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/core/cds.h"
#include "platform/engine/singleton.h"

// Remembers on the device that every beginner mission has been received. In the home lobby it is
// given the beginner button, which it hides from then on.
class MissionBeginnerManager : public Singleton<MissionBeginnerManager> {
 public:
  // Records the completion and hides the beginner button, when there is one.
  void Save();
  void Load();
  bool CheckShowButton();
  void DeleteMissionBeginnerData();

  void Bind(Binder& bind) override;

  bool isCompleteAllMission_ = false;

 private:
  static constexpr char filePath_[] = "beginner_mission";

  void OnAwake() override;

  CDS missionShow{filePath_};
  Ref<SceneObject> button_;
};
