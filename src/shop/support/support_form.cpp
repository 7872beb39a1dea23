// SPDX-License-Identifier: GPL-3.0-or-later
// The components of the dialog "SupportDlg": an agreement, then a form that becomes an e-mail.

#include "framework/dialogs/open_address.h"
#include "framework/player/user_info_manager.h"
#include "framework/settings/url_address.h"
#include "network/shared/template_text.h"
#include "platform/device/device_info.h"
#include "platform/engine/binder.h"
#include "platform/engine/clog.h"
#include "platform/engine/scene.h"
#include "platform/text/format.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_input.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_panel.h"
#include "platform/ui/ui_popup_list.h"
#include "platform/ui/ui_toggle.h"
#include "platform/wire/http.h"

// The first page, which lets the player on once the box is ticked.
class InfoCollectAgreement : public Component {
 public:
  void onCheckmark() { supportBtn->SetInteractable(checkBox->Value()); }

  void onSupportBtnClick() {
    supportInputPanel->SetActive(true);
    Owner().SetActive(false);
  }

  void Bind(Binder& bind) override {
    BIND_FIELD(checkBox);
    BIND_FIELD(supportBtn);
    BIND_FIELD(supportInputPanel);
    BIND_FIELD(userAgreementText);
    BIND_METHOD(onSupportBtnClick);
  }

 private:
  void Start() override {
    supportBtn->SetInteractable(false);
    checkBox->onChange.Add(*this, [this] { onCheckmark(); });
    userAgreementText->SetText(TemplateText::CONTACT_US_USER_AGREEMENT);
  }

  Ref<UIToggle> checkBox;
  Ref<UIButton> supportBtn;
  Ref<SceneObject> supportInputPanel;
  Ref<UILabel> userAgreementText;
};
REGISTER_COMPONENT(InfoCollectAgreement);

// The two notes under the form.
class SupportInputM : public Component {
 public:
  void Bind(Binder& bind) override {
    BIND_FIELD(caution1);
    BIND_FIELD(caution2);
  }

 private:
  void Start() override {
    const std::string address = Define::UrlAddress::Instance()->SUPPORT_EMAIL;
    caution1->SetText(TemplateText::SUPPORT_INPUT_CAUTION1);
    caution2->SetText(
        FormatText(TemplateText::SUPPORT_INPUT_CAUTION2, address.substr(address.find('@') + 1)));
  }

  Ref<UILabel> caution1;
  Ref<UILabel> caution2;
};
REGISTER_COMPONENT(SupportInputM);

// Fills the drop-down of categories and keeps its open list above the form.
class SupportCategoryLabelUpdate : public Component {
 public:
  void onSelectionChange() { label->SetText(popupList->Value()); }

  void OnClick() {
    if (const Ref<SceneObject> list = Scene::Find("Drop-down List")) {
      list->GetOrAdd<UIPanel>()->SetDepth(scrollViewParent->Depth() + kDepthOffset);
    }
  }

  void Bind(Binder& bind) override {
    BIND_FIELD(popupList);
    BIND_FIELD(label);
    BIND_FIELD(scrollViewParent);
    BIND_METHOD(OnClick);
  }

 private:
  static constexpr int kDepthOffset = 2;

  void Start() override {
    const auto& categories = TemplateText::SUPPORT_FORM_CATEGORY;
    popupList->items.assign(categories.begin(), categories.end());
    popupList->onChange.Add(*this, [this] { onSelectionChange(); });
    popupList->SetValue(categories.front());
  }

  Ref<UIPopupList> popupList;
  Ref<UILabel> label;
  Ref<UIPanel> scrollViewParent;
};
REGISTER_COMPONENT(SupportCategoryLabelUpdate);

// Shows the text field's placeholder until the field first has the focus.
class TurnOffDefaultLabel : public Component {
 public:
  void Bind(Binder& bind) override {
    BIND_FIELD(defaultLabel);
    BIND_FIELD(inputField);
  }

 private:
  void Start() override { defaultLabel->SetText(TemplateText::SUPPORT_INPUT_DEFAULT_LABEL); }

  void Update() override {
    if (inputField->IsFocused()) defaultLabel->Owner().SetActive(false);
  }

  Ref<UILabel> defaultLabel;
  Ref<UIInput> inputField;
};
REGISTER_COMPONENT(TurnOffDefaultLabel);

// Hands the form to the device's mail application, once something is written.
class TurnOnSendBtn : public Component {
 public:
  void onSendSupportEmail() const {
    CLog::Log("onSendSupportEmail");
    const std::string& recipient = Define::UrlAddress::Instance()->SUPPORT_EMAIL;
    // Where no mail application takes the address, the player is told whom to write to rather than
    // left with a button that does nothing.
    OpenMailOrTell("mailto:" + recipient + "?subject=" + MyEscapeURL(popupList->Value()) +
                       "&body=" + MyEscapeURL(Body()),
                   recipient);
  }

  void Bind(Binder& bind) override {
    BIND_FIELD(inputField);
    BIND_FIELD(sendBtn);
    BIND_FIELD(popupList);
  }

 private:
  // A space must become "%20": mail applications take a '+' as it stands.
  static std::string MyEscapeURL(std::string_view url) { return wire::Escape(url); }

  void Start() override {
    sendBtn->SetInteractable(false);
    sendBtn->onClick.Add(*this, [this] { onSendSupportEmail(); });
  }

  void Update() override { sendBtn->SetInteractable(!inputField->Value().empty()); }

  std::string Body() const {
    const UserInfoManager& user = UserInfoManager::Instance();
    return FormatText(
        "{0}\nUserID: {1}\nDEVICE: {2}\nOS Version: {3}\nApp Version: {4}\nDevice ID: {5}\n",
        inputField->Value(), user.PlayerId, device::Model(), device::OperatingSystem(),
        device::AppVersion(), user.DeviceUniqueIdentifier);
  }

  Ref<UIInput> inputField;
  Ref<UIButton> sendBtn;
  Ref<UIPopupList> popupList;
};
REGISTER_COMPONENT(TurnOnSendBtn);
