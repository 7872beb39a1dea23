// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Dialogs that need no behaviour of their own. Each template still carries a class of its name.

#include "framework/dialogs/dialog_base.h"

class DefaultOk : public DialogBase {};
class DefaultYesNo : public DialogBase {};
class IsNewUserDlg : public DialogBase {};
class LevelUpCheckDlg : public DialogBase {};
class RaidBossAppearanceDlg : public DialogBase {};
class RewardClearBonusDlg : public DialogBase {};
class BattleRetryDlg : public DialogBase {};
class ContactUsDlg : public DialogBase {};
class ShowTermsDlg : public DialogBase {};
class StageInfoDlg : public DialogBase {};
class ConfirmReUseFriendOmakaseDlg : public DialogBase {};

// Marks the part of a screen that asks about using clear tickets.
class ClearTicketUseDlg : public Component {};
