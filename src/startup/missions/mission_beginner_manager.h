#pragma once

#include "framework/core/cds.h"
#include "framework/core/singleton.h"

// Remembers on the device that every beginner mission has been received. In the home lobby it sits
// on the beginner button, which it hides from then on.
class MissionBeginnerManager : public Singleton<MissionBeginnerManager> {
 public:
  // Records the completion and deactivates this object.
  void Save();
  void Load();
  bool CheckShowButton();
  void DeleteMissionBeginnerData();

  bool isCompleteAllMission_ = false;

 private:
  static constexpr char filePath_[] = "beginner_mission";

  void OnCreate() override;

  CDS missionShow{filePath_};
};
