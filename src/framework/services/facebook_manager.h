// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/asset.h"
#include "platform/engine/singleton.h"

// The one way to a social network. None stands behind it: nobody is ever signed in, requests do
// nothing and the lists stay empty, so the screens' social branches lie dormant.
class FacebookManager : public Singleton<FacebookManager> {
 public:
  // Handed out by shared pointer, so a record that a screen still holds survives Logout.
  struct FacebookUserInfo {
    std::string id_;
    std::string name_;
    PicturePtr photo_;
  };
  struct FacebookInvitableInfo {
    int index_ = 0;
    std::string idToken_;
    std::string userName_;
    std::string photoUrl_;
    PicturePtr photo_;
  };
  using User = std::shared_ptr<FacebookUserInfo>;
  using Invitable = std::shared_ptr<FacebookInvitableInfo>;

  // The requests below have empty bodies and call nothing back, so a caller must not wait for an
  // answer from them.
  bool IsLogin() const { return false; }
  void Init() {}
  void Login() {}
  void RequestMyInfo() {}
  void RequestFriendInfo() {}
  void RequestInvitableFriendInfo() {}
  void InviteFirend(const std::string& idToken) {}
  void FeedLink(const std::string& linkeName, const std::string& linkUrl,
                const std::string& linkComment, const std::string& imageUrl) {}
  void PostingScreen(const std::string& comment) {}

  // Calls initCallback_ if it is set. Init does not lead here, so someone else has to call this.
  void OnInitComplete() const;
  // Empties every callback slot, which also frees whatever the callbacks had captured.
  void CallbackClear();
  void Logout();

  // Null, since nothing in this class sets it. Test it before use.
  User GetMyFacebookInfo() const { return myFacebookInfo_; }
  // This reference and the next are to the manager's own lists, which Logout empties under whoever
  // still holds them.
  const std::vector<User>& GetFriendInfoList() const { return friendInfoList_; }
  const std::vector<Invitable>& GetInvitableInfoList() const { return invitableFriendInfoList_; }
  User GetFriendInfoById(const std::string& id) const;

  // This task and the next end after one frame and change no photo.
  Task RequestMyPhoto();
  Task RequestFriendPhoto(int friendListId);
  Task DownloadInvitableFriendPhoto(Invitable info);

  // Screens set these before the matching request.
  std::function<void()> initCallback_;
  // Each slot holds one callback, so setting it replaces that of an earlier screen.
  std::function<void(bool)> loginCallback_;
  std::function<void(User)> requestMyInfoCallback_;
  std::function<void(const std::vector<User>&)> requestFriendInfoCallback_;
  std::function<void(const std::vector<Invitable>&)> requestInvitableFriendInfoCallback_;
  std::function<void(const std::string&)> requestInviteCallback_;
  std::function<void(bool)> postScreenCallback_;
  std::function<void(bool)> feedLinkScreenCallback_;

 private:
  // The manager outlives the screens, and so do callbacks they have set, until CallbackClear or a
  // new value removes them.
  void OnAwake() override { Owner().KeepAcrossScenes(); }

  User myFacebookInfo_;
  std::vector<User> friendInfoList_;
  std::vector<Invitable> invitableFriendInfoList_;
};
