// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/flow/battle_data_controller.h"
#include "battle/hud/hud_helpers.h"
#include "battle/sides/player_controller.h"
#include "framework/services/image_effecter.h"
#include "platform/engine/binder.h"
#include "platform/engine/resources.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_texture.h"

// Calls the helper's team in, once. A battle without a helper does not show it.
class FriendTeamSpawnButton : public Component {
 public:
  void Bind(Binder& bind) override { BIND_METHOD(OnClick); }

 private:
  void OnCreate() override {
    const std::shared_ptr<FriendTeamData>& helper =
        BattleDataController::Instance().GetFriendTeamData();
    // Hiding the button also keeps OnClick, which dereferences the helper's data without a test,
    // from being reached by a tap.
    if (!helper) return Owner().SetActive(false);
    // A helper without a picture leaves the template's own in place, and the button still works.
    if (!helper->GetProfileTexture()) return;
    Photo().picture = ImageEffecter::AlphaStamp(*helper->GetProfileTexture(),
                                                *Resources().LoadPicture("Texture/circle"));
  }

  void OnClick() {
    PlayerController::Instance().SpawnFriendTeam(
        *BattleDataController::Instance().GetFriendTeamData());
    Photo().color = hud::kDimmed;
    // Nothing here enables the button again, which is what limits the call to one.
    Get<UIButton>()->SetInteractable(false);
  }

  // Looks the child up by name on each call, so the template must keep a child "Texture" that has
  // a UITexture.
  UITexture& Photo() const { return *Owner().FindChild("Texture")->Get<UITexture>(); }
};

REGISTER_COMPONENT(FriendTeamSpawnButton);
