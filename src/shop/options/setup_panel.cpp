// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/services/facebook_manager.h"
#include "framework/services/sound_manager.h"
#include "network/shared/template_text.h"
#include "platform/engine/binder.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_toggle.h"
#include "shop/options/setup_file.h"

// The two sound switches and the social sign-out, without the rest of the option menu.
class SetupPanel : public Component {
 public:
  void BgmCheck() {
    // The toggle means "sound on" and the manager takes "mute", so the value is negated; SeCheck
    // does the same.
    SoundManager::Instance().BgmMute(!bgmToggle_->Value());
    Save();
  }

  void SeCheck() {
    SoundManager::Instance().EffectMute(!seToggle_->Value());
    Save();
  }

  void OnFacebookLogout() {
    FacebookManager::Instance().Logout();
    // Asks the manager again and hides the button only if the sign-out has taken effect.
    if (!FacebookManager::Instance().IsLogin()) fbLogoutBt_->Owner().SetActive(false);
  }

  void Bind(Binder& bind) override {
    BIND_FIELD(fbLogoutBt_);
    BIND_FIELD(bgmToggle_);
    BIND_FIELD(seToggle_);
    BIND_METHOD(BgmCheck);
    BIND_METHOD(SeCheck);
    BIND_METHOD(OnFacebookLogout);
  }

 private:
  void OnEnable() override {
    if (FacebookManager::Instance().IsLogin()) fbLogoutBt_->Owner().SetActive(true);
    // The starting state comes from the sound manager, which holds what is in force now, and not
    // from the setup file.
    if (!SoundManager::Instance().IsBgmMute()) bgmToggle_->SetValue(true);
    if (!SoundManager::Instance().IsSeMute()) seToggle_->SetValue(true);
  }

  void Save() const {
    // Loading the file before setting the two sound keys keeps its other entries, such as the
    // notification switch that the option dialog stores there.
    SetupFile setup;
    setup.Set(TemplateText::BACKGROUND_MUSIC, bgmToggle_->Value());
    setup.Set(TemplateText::SOUND_EFFECT, seToggle_->Value());
    setup.Save();
  }

  Ref<UIButton> fbLogoutBt_;
  Ref<UIToggle> bgmToggle_;
  Ref<UIToggle> seToggle_;
};
REGISTER_COMPONENT(SetupPanel);
