// SPDX-License-Identifier: GPL-3.0-or-later
// What the title and the beginner's missions keep of an account goes with it.
#include "framework/core/cds.h"
#include "pieces/piece_hooks.h"
#include "startup/missions/mission_beginner_manager.h"
#include "startup/title/title_scene_main_panel.h"

INSTALL_HOOKS(ForgetStartupData) {
  PieceHooks::Get().forgetStartupData.Install([] {
    CDS(TitleSceneMainPanel::kTermsFile).DeleteDataFile();
    MissionBeginnerManager::Instance().DeleteMissionBeginnerData();
  });
}
