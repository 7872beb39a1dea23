// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/flow/battle_data_controller.h"
#include "battle/flow/game_manager.h"
#include "battle/hud/hud_helpers.h"
#include "battle/sides/player_controller.h"
#include "framework/catalogue/unit_info_for_battle.h"
#include "pieces/character_icon_helper.h"
#include "pieces/rare_grade_object.h"
#include "platform/engine/binder.h"
#include "platform/text/format.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_progress_bar.h"
#include "platform/ui/ui_sprite.h"

// The card of one team slot: it shows the unit's cost and cool-down, and a tap sends the unit out.
class UnitSpawnButton : public Component {
 public:
  void Bind(Binder& bind) override {
    BIND_FIELD(slotIndex_);
    BIND_FIELD(coolTimeSlider);
    BIND_FIELD(sigenLabel);
    BIND_FIELD(leaderSet);
    BIND_FIELD(blackmask);
    BIND_FIELD(unitTexture);
    BIND_METHOD(OnClick);
  }

 private:
  static constexpr char BACK_BOARD_SPRITE_NAME_FORMAT[] = "unit_board_{0}_back";
  static constexpr char FRONT_BOARD_SPRITE_NAME_FORMAT[] = "unit_board_{0}_front";
  // Indexed by rarity minus one: rarity 5 reads entry 4, which is 3, and so picks
  // unit_board_3_back and unit_board_3_front.
  static constexpr std::array kBoardOfRarity{1, 1, 1, 2, 3, 3};

  // An enabled card loads its slot afresh, since the next Update goes through Setting again.
  void OnEnable() override { bSettingComplete = false; }

  void Update() override {
    if (bSettingComplete) return ShowReadiness();
    // Setting reads both the team and the leader slot, so it waits until the game and the player
    // controller are ready. Until then the card is left as it is.
    if (GameManager::Instance().IsGameLoadingCompelte() &&
        PlayerController::Instance().IsSettingComplete()) {
      Setting();
    }
  }

  void Setting() {
    const BattleDataController::Team& team = BattleDataController::Instance().GetMyTeamList();
    // The size is tested first, because at() throws beyond the end. A slot past the team or
    // without a unit hides the whole card.
    if (slotIndex_ >= std::ssize(team) || !team.at(slotIndex_)) return SetEmpty();

    myUnitInfo = team[slotIndex_]->GetUnitInfo();
    Get<UIButton>()->SetInteractable(true);
    coolTimeSlider->Owner().SetActive(false);
    blackmask->SetActive(true);
    unitTexture->SetProfileTexture(team[slotIndex_]->UnitId);
    leaderSet->SetActive(slotIndex_ == PlayerController::Instance().GetLeaderSlot());
    ShowRarity(myUnitInfo->rare);
    ShowCost();
    // Set last, as it lets Update call ShowReadiness, which dereferences myUnitInfo.
    bSettingComplete = true;
  }

  void SetEmpty() { Owner().SetActive(false); }

  void ShowRarity(int rare) {
    Owner().FindChild("RareGradeMini")->Get<RareGradeObject>()->InitGrade(rare);
    // A rarity outside 1 to 6 keeps the sprites that the card already has, instead of reading past
    // the table.
    if (rare < 1 || rare > std::ssize(kBoardOfRarity)) return;
    const int board = kBoardOfRarity[rare - 1];
    Get<UISprite>()->SetSpriteName(FormatText(BACK_BOARD_SPRITE_NAME_FORMAT, board));
    UISprite& frame = *Owner().FindChild("foreFrame")->Get<UISprite>();
    frame.SetSpriteName(FormatText(FRONT_BOARD_SPRITE_NAME_FORMAT, board));
  }

  void ShowCost() {
    // Remembers the cost on the label, so that ShowReadiness rewrites the text only when the
    // unit's cost changes, for example from 100 to 80.
    currentSigen = myUnitInfo->GetSigen();
    sigenLabel->SetText(std::to_string(currentSigen));
  }

  void ShowReadiness() {
    const PlayerController& player = PlayerController::Instance();
    const float progress = player.GetSlotCoolTime(slotIndex_);
    // Either reason darkens the card. With the cool-down at 1, a cost of 100 and a resource of 80,
    // the mask stays on although the slider is hidden.
    blackmask->SetActive(progress < 1 || player.GetCurrentSigen() < myUnitInfo->GetSigen());
    ShowCoolDown(progress);
    if (myUnitInfo->GetSigen() != currentSigen) ShowCost();
  }

  void ShowCoolDown(float progress) {
    coolTimeSlider->Owner().SetActive(progress < 1);
    coolTimeSlider->SetValue(progress);
  }

  void OnClick() {
    // The player controller decides whether a unit may go out; a refusal leaves the card unchanged
    // and silent.
    if (!PlayerController::Instance().SpawnUnit(slotIndex_)) return;
    // Shows the new cool-down at once; later updates replace it with the controller's own value.
    ShowCoolDown(hud::kJustUsed);
    hud::Play(SoundManager::DEFAULT_TAB);
  }

  int slotIndex_ = 0;
  Ref<UIProgressBar> coolTimeSlider;
  Ref<UILabel> sigenLabel;
  Ref<SceneObject> leaderSet;
  Ref<SceneObject> blackmask;
  Ref<CharacterIconHelper> unitTexture;
  bool bSettingComplete = false;
  UnitStatsPtr myUnitInfo;
  int currentSigen = 0;
};

REGISTER_COMPONENT(UnitSpawnButton);
