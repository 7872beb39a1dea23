// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/component.h"

struct Answer;
class FriendScrollViewPanel;
class UILabel;

// The friend screen: its two counts and the mark for new requests.
class FriendMainPanel : public Component {
 public:
  // Rebuilds the list, and counts it again.
  void UpdateFriendScrollView();
  void HideInviteMark() { inviteButtonNewmark_->SetActive(false); }
  void ResponsFriendRequestReceiveAll(const Answer& answer);
  void Bind(Binder& bind) override;

 private:
  void OnCreate() override;
  void Start() override;
  void OnDestroy() override;
  void ShowFriendCount();

  Ref<FriendScrollViewPanel> friendScrollViewPanel_;
  Ref<SceneObject> inviteButtonNewmark_;
  Ref<UILabel> friendCountLabel_;
  Ref<UILabel> requestCountLabel_;
  std::size_t backupFriendCount_ = 0;
};
