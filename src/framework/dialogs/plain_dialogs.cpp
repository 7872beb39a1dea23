// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialogs/plain_dialogs.h"

#include "platform/engine/binder.h"

// Registers components that add nothing to their base class, one line for each class in the
// header. ClearTicketUseDlg derives from Component, the others from DialogBase.
REGISTER_COMPONENT(DefaultOk);
REGISTER_COMPONENT(DefaultYesNo);
REGISTER_COMPONENT(IsNewUserDlg);
REGISTER_COMPONENT(LevelUpCheckDlg);
REGISTER_COMPONENT(RaidBossAppearanceDlg);
REGISTER_COMPONENT(RewardClearBonusDlg);
REGISTER_COMPONENT(BattleRetryDlg);
REGISTER_COMPONENT(ContactUsDlg);
REGISTER_COMPONENT(ShowTermsDlg);
REGISTER_COMPONENT(StageInfoDlg);
REGISTER_COMPONENT(ConfirmReUseFriendOmakaseDlg);
REGISTER_COMPONENT(ClearTicketUseDlg);
