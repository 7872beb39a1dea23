// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "framework/core/cds.h"
#include "platform/engine/component.h"

class UILabel;

// The title screen. It checks the version, asks once for the terms, signs the player in or
// registers a new one, and then lets a touch lead on.
class TitleSceneMainPanel : public Component {
 public:
  // The save file whose existence means that the terms were accepted.
  static constexpr char kTermsFile[] = "ferms";

  void OnNotice();
  void OnInquiry();
  void OnOpenX();
  void OnInformation();
  // As if the nickname dialog's button had been pressed.
  void RetryInputNickName() { OnInputNickName("Ok"); }

  void Bind(Binder& bind) override;

 private:
  void OnCreate() override;
  void Start() override;
  void Update() override;

  Task RequestDestination();
  void TermsAndFBInit();
  Task Login();
  Task TellLosses();
  Task RequestHeartInfo();
  void LoadBeginnerMissionList();
  void EnableSceneChange();
  Task RequestPlayerRegist(std::string nickname);
  void PlayerRegistSuccess();

  void GameExitMsgCallback(const std::string& buttonId);
  void NeedUpdateMsgBoxCallback(const std::string& buttonId);
  void ConfirmTermsMsgboxCallback(const std::string& buttonId);
  void OnIsNewUserFunc(const std::string& buttonId);
  void OnInputNickName(const std::string& buttonId);

  Ref<SceneObject> screenButton_;
  Ref<SceneObject> touchPrompt_;
  Ref<SceneObject> inquiryButton_;
  Ref<SceneObject> noticeButton_;
  Ref<SceneObject> xButton_;
  Ref<SceneObject> inputNicknameDlg_;
  Ref<UILabel> versionLabel_;
  CDS fermsCds_{kTermsFile};
};
