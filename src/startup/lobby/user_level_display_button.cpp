// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialogs/dialog_manager.h"
#include "framework/player/user_info_manager.h"
#include "framework/services/custom_texture_cache_manager.h"
#include "platform/text/format.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_texture.h"
#include "startup/lobby/lobby_button.h"
#include "units/panels/experience_progress_bar.h"

// The player's picture and level, in a frame that turns golden while the monthly pass runs.
class UserLevelDisplayButton : public LobbyButton {
 public:
  void OnClick() override { DialogManager::Instance().AddDialog("MyProfileDlg", ""); }
  void Bind(Binder& bind) override;

 private:
  void Start() override;
  void Update() override;
  void ShowFrame(bool isVip);

  Ref<UITexture> profileTexture;
  Ref<UILabel> lvLabel;
  Ref<SceneObject> maxMark;
  Ref<ExperienceProgressBar> lvBar;
  std::vector<Ref<SceneObject>> normalSet;
  std::vector<Ref<SceneObject>> vipSet;
  Ref<UILabel> remainVipLabel;
  // Empty until the first ShowFrame. An empty optional differs from both true and false, so the
  // first Update always sets the frame.
  std::optional<bool> showsVip_;
};

// Picture, level and experience are read once here, so later changes to them do not show by
// themselves. Only the pass is followed in Update.
void UserLevelDisplayButton::Start() {
  const UserInfoManager& user = UserInfoManager::Instance();
  profileTexture->picture = UnitPhoto::GetProfilePhoto(user.ProfileUnitId);
  lvLabel->SetText(fmt::format("Lv.{}", user.Level));
  lvBar->SetTable(user.userExpTable_);
  lvBar->SetExp(user.Exp);
  maxMark->SetActive(false);
  // Called directly so that the frame and the remaining time are already right when Start ends.
  Update();
}

void UserLevelDisplayButton::Update() {
  const int seconds = UserInfoManager::Instance().RemainMonthlyTicketSec;
  const bool isVip = seconds > 0;
  // The frame is switched only when the state changes, while the remaining time below is written
  // on every update.
  if (showsVip_ != isVip) ShowFrame(isVip);
  if (!isVip) return;
  const TimeSpan left = TimeSpan::FromSeconds(seconds);
  // Whole days hide the hours: 90000 seconds, a day and an hour, shows 1 day, while 7200 seconds
  // shows 2 hours.
  remainVipLabel->SetText(left.Days() > 0 ? FormatText("VIP{0}日", left.Days())
                                          : FormatText("VIP{0}時間", left.Hours()));
}

void UserLevelDisplayButton::ShowFrame(bool isVip) {
  // Remembered so that Update does not switch the same objects again on the next frame.
  showsVip_ = isVip;
  for (const Ref<SceneObject>& object : normalSet) object->SetActive(!isVip);
  for (const Ref<SceneObject>& object : vipSet) object->SetActive(isVip);
  Get<UIButton>()->SetNormalSprite(isVip ? "13_vip_lv_info_frame" : "01_frame_02");
}

void UserLevelDisplayButton::Bind(Binder& bind) {
  LobbyButton::Bind(bind);
  BIND_FIELD(profileTexture);
  BIND_FIELD(lvLabel);
  BIND_FIELD(maxMark);
  BIND_FIELD(lvBar);
  BIND_FIELD(normalSet);
  BIND_FIELD(vipSet);
  BIND_FIELD(remainVipLabel);
}

REGISTER_COMPONENT(UserLevelDisplayButton);
