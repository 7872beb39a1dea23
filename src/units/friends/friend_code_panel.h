// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "network/records/friend_records.h"
#include "platform/backend/result.h"
#include "platform/engine/component.h"

class UIInput;
class UILabel;

// Shows the player's own friend code and makes a friend of whoever owns the one typed in, for the
// price of a video. A friend code is a player id.
class FriendCodePanel : public Component {
 public:
  void SendInputCode();
  void OnRequestFriend() { RequestMyFriend(); }
  void Bind(Binder& bind) override;

 private:
  void Start() override;
  void OnCodeLookedUp(bool found);
  void RequestFriend();
  void ResponsFriendRequest(const backend::Result<APIFriendRequestRes>& answer);
  void RequestMyFriend();
  void ResponsFriendAll(const backend::Result<APIFriendAllRes>& answer);
  void ClearInput();

  Ref<UILabel> myCodeLabel_;
  Ref<UIInput> friendCodeInput_;
  std::string friendCode_;
  std::string messageRequest_;  // shown once the friend list has been read again
};
