// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/profile/my_profile_dlg.h"

#include "framework/catalogue/sc_comm_valuse.h"
#include "framework/catalogue/unit_info_manager.h"
#include "framework/player/user_info_manager.h"
#include "pieces/character_icon_helper.h"
#include "pieces/rare_grade_object.h"
#include "platform/engine/binder.h"
#include "platform/text/format.h"
#include "platform/ui/ui_label.h"
#include "units/panels/experience_progress_bar.h"

namespace {

// Shows the progress within the level and not the total: between thresholds 100 and 250, an
// experience of 130 reads 30/150.
std::string ExpDetail(const UserInfoManager& user) {
  const std::vector<int>& table = user.GetUserExpTable();
  // The last level in the table has no next threshold, and reading one would throw. With three
  // entries, level 3 is already the maximum.
  if (user.Level >= std::ssize(table)) return "MAX";
  const int start = table.at(user.Level - 1);
  return FormatText("[fcfb03]{0}[ccfdcc]/{1}", user.Exp - start, table.at(user.Level) - start);
}

// Hours are what remains after whole days: 93,600 seconds are 26 hours and read as 1 day and 2
// hours. Below a day only the hours are shown, rounded down, so half an hour reads 0.
std::string MonthlyPassText(int seconds) {
  const TimeSpan left = TimeSpan::FromSeconds(seconds);
  const int days = static_cast<int>(left.TotalDays());
  return days > 0 ? FormatText("VIP{0}日{1}時間", days, left.Hours())
                  : FormatText("VIP{0}時間", left.Hours());
}

}  // namespace

void MyProfileDlg::Start() {
  DialogBase::Start();
  const UserInfoManager& user = UserInfoManager::Instance();
  // The nickname is set as plain text, unlike labels such as the experience detail, whose text
  // carries colour codes in brackets.
  nickLabel->SetPlainText(user.Nickname);
  ShowProfileUnit(user.ProfileUnitId);
  ShowLevel();
  ShowHoldings();
  ShowMonthlyPass(user.RemainMonthlyTicketSec);
}

void MyProfileDlg::ShowProfileUnit(int unitId) {
  const UnitInfo* unit = UnitInfoManager::Instance().GetUnitInfo(unitId);
  // For an id that the catalogue does not know, the picture, grade and name stay as they are laid
  // out in the dialog.
  if (!unit) return;
  profileUiTexture->SetBodyTexture(unitId);
  rareOb->InitGrade(unit->rare);
  leaderUnitNameLabel->SetText(unit->name);
}

void MyProfileDlg::ShowLevel() {
  const UserInfoManager& user = UserInfoManager::Instance();
  levelLabel->SetText(FormatText("Lv.{0}", user.Level));
  // The bar needs both the table and the experience before its value is read back for the
  // percentage.
  lvBar->SetTable(user.GetUserExpTable());
  lvBar->SetExp(user.Exp);
  // The cast cuts the fraction off, so 0.999 reads 99% and 100% appears only for a full bar.
  const int percent = static_cast<int>(lvBar->GetProgressBarValue() * 100);
  levelPercentLabel->SetText(FormatText("{0:N0}%", percent));
  expDetailLabel->SetText(ExpDetail(user));
}

void MyProfileDlg::ShowHoldings() {
  const UserInfoManager& user = UserInfoManager::Instance();
  // The list can hold entries that are not players; they are left out of the number shown against
  // the limit.
  const auto friends = std::ranges::count(user.GetFriendList(), Define::PlayerType::PLAYER,
                                          &FriendInfo::playerType_);
  unitCountLabel->SetText(std::to_string(user.GetAllUnitList().size()));
  friendCountLabel->SetText(
      FormatText("{0}/{1}", friends, ScCommValuse::Get().maxLimitFriendCount));
  clearPassLabel->SetText(
      FormatText("\t{0}/{1}", user.ClearTicket, ScCommValuse::Get().maxLimitclearTicketCount));
}

// The two backgrounds exclude each other. The label's parent is switched instead of the label, so
// that the plate disappears with its text. Zero or fewer seconds count as no pass, and the text is
// then left alone.
void MyProfileDlg::ShowMonthlyPass(int seconds) {
  const bool vip = seconds > 0;
  vipBg->SetActive(vip);
  normalBg->SetActive(!vip);
  vipLabel->Owner().Parent()->SetActive(vip);
  if (vip) vipLabel->SetText(MonthlyPassText(seconds));
}

void MyProfileDlg::Bind(Binder& bind) {
  // The dialog base binds its own members first.
  DialogBase::Bind(bind);
  BIND_FIELD(profileUiTexture);
  BIND_FIELD(rareOb);
  BIND_FIELD(nickLabel);
  BIND_FIELD(levelLabel);
  BIND_FIELD(lvBar);
  BIND_FIELD(levelPercentLabel);
  BIND_FIELD(expDetailLabel);
  BIND_FIELD(unitCountLabel);
  BIND_FIELD(friendCountLabel);
  BIND_FIELD(leaderUnitNameLabel);
  BIND_FIELD(vipLabel);
  BIND_FIELD(vipBg);
  BIND_FIELD(normalBg);
  BIND_FIELD(clearPassLabel);
}

REGISTER_COMPONENT(MyProfileDlg);
