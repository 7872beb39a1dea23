// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "battle_lobby/helpers/select_helper_team.h"
#include "platform/engine/component.h"

class UILabel;
class UITexture;
class UIToggle;
class UIWidget;

// What the rows of friends and side-kicks share: who it is, a check box and an info button.
class HelperRow : public Component {
 public:
  // Checks the row, which reports it to the lobby.
  void SelectFriend();
  void OnCheckBoxClick();
  // Shows the helper's team.
  void OnInfoClick();

  void Bind(Binder& bind) override;

 protected:
  void Show(IBattleLobbySelectHelperTeam* manager, std::string id, const std::string& nickname,
            int level, PicturePtr picture);
  virtual void Choose();
  virtual void Release();

  IBattleLobbySelectHelperTeam* helperTeamManager_ = nullptr;  // lives as long as the scene
  std::string playerId_;
  Ref<UIToggle> uiToggle;

 private:
  Ref<UILabel> levelLabel_;
  Ref<UILabel> nameLabel_;
  PicturePtr profileTexture_;
  int level_ = 0;
};

// Greys a row while its helper rests, and offers the video that ends the rest.
class HelperRestView : public Component {
 public:
  void ShowUsable() { ShowState(true); }
  void ShowResting(int remainMinute, std::function<void()> onVideoWatched);
  bool IsEnableUse() const { return bEnableUse_; }

  void Bind(Binder& bind) override;

 private:
  void ShowState(bool usable);
  void OnHelperVideoClick();
  void ConfrimPlayVideo(const std::string& buttonId);

  Ref<UILabel> remainLabel_;
  std::vector<Ref<UIWidget>> uiDisableList_;
  Ref<SceneObject> playVideo_;
  Ref<UIToggle> uiToggle;
  std::function<void()> onVideoWatched_;
  bool bEnableUse_ = true;
};
