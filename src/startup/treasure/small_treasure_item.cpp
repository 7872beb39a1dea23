// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/treasure/small_treasure_item.h"

#include "startup/treasure/big_treasure_item.h"

#include "framework/core/global_scene_data_manager.h"
#include "framework/core/scene_manager.h"
#include "framework/dialogs/dialog_manager.h"
#include "framework/player/new_mark_manager.h"
#include "framework/player/user_info_manager.h"
#include "network/shared/string_message.h"
#include "platform/engine/binder.h"
#include "platform/engine/clog.h"
#include "platform/text/format.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_sprite.h"

namespace {

using namespace Define::StringMessage;
using Define::BattleDifficulty;

// Fills one slot with a piece's name, icon, lock state and drop stage, and takes the player to
// that stage on request. IsMoveable and OnMoveStage both start from DropPlace, test the stage with
// IsReached and IsDifficultyOpen, and write their choice to the shared GlobalSceneDataManager.
// InitItem has to run first, since it stores the index that they look up.
constexpr char MoveSpriteName[] = "24_button_0{0}";
constexpr char kUnknownPiece[] = "small id is null";

bool IsReached(int stage) {
  const UserInfoManager& user = UserInfoManager::Instance();
  // Stage 1 has no stage before it to clear. With CurrentStage at 5, stage 5 also needs a clear of
  // stage 4, and stage 6 is refused whatever was cleared.
  const bool previousCleared =
      stage == 1 || user.GetStageClearInfo(stage - 1) != BattleDifficulty::NONE;
  return previousCleared && stage <= user.CurrentStage;
}

bool IsDifficultyOpen(int stage, BattleDifficulty difficulty) {
  const BattleDifficulty grade = UserInfoManager::Instance().GetStageClearInfo(stage);
  // A grade one step below is enough: by number, grade 1 opens difficulty 2 but not 3.
  return static_cast<int>(grade) >= static_cast<int>(difficulty) - 1;
}

void SelectStage(int stage, BattleDifficulty difficulty) {
  GlobalSceneDataManager& selection = GlobalSceneDataManager::Instance();
  selection.selectStage = stage;
  selection.selectDifficulty = static_cast<int>(difficulty);
}

void Refuse(const char* message) {
  DialogManager::Instance().AddDialog("DefaultOk", message, {}, Dialog::BLACK_MASK);
}

}  // namespace

void SmallTreasureItem::InitItem(int smallTreasureIndex) {
  // Starting locked gives an unknown piece the locked look when the method returns early.
  ShowOwned(false);
  // Stored before the IsMoveable and DropPlace calls below, which read it.
  smallTreasureIndex_ = smallTreasureIndex;
  const auto* piece = TreasureMaster::GetSmallTreasureInfo(smallTreasureIndex);
  if (!piece) {
    nameLabel_->SetText(kUnknownPiece);
    locationLabel_->SetText(kUnknownPiece);
    return;
  }

  const std::string id = std::to_string(smallTreasureIndex);
  itemIconSprite_->SetSpriteName(id);
  nameLabel_->SetText(piece->name_);
  locationLabel_->SetText("SmallTreasure ID : " + id);
  const Ref<UIButton> moveButton = Owner().FindChild("MoveButton")->Get<UIButton>();
  // Gives "24_button_01" when the player may go there and "24_button_02" when not.
  moveButton->SetNormalSprite(FormatText(MoveSpriteName, IsMoveable() ? 1 : 2));

  if (UserInfoManager::Instance().IsHaveTreasure(smallTreasureIndex)) {
    NewInfo& marks = NewMarks(NewMarkManager::TREASURE);
    // The mark has to be tested before IdentifyData clears it.
    if (marks.IsNewById(id)) CLog::Log("new treasure" + id);
    marks.IdentifyData(id);
    ShowOwned(true);
  }
  if (const auto* place = DropPlace()) {
    dropStageLabel_->SetText(FormatText(TREASUER_DROP_STAGE, place->getStageList_.front()));
  }
}

void SmallTreasureItem::ShowOwned(bool owned) {
  for (const Ref<SceneObject>& object : lockObjectSet) object->SetActive(!owned);
  for (const Ref<SceneObject>& object : unlockObjectSet) object->SetActive(owned);
}

const TreasureMaster::TreasurePositionInfo* SmallTreasureItem::DropPlace() const {
  const auto* place = TreasureMaster::GetTreasurePosition(smallTreasureIndex_);
  // An empty stage list counts as no place, so callers may take front() of a non-null result
  // without a check.
  if (place && !place->getStageList_.empty()) return place;
  CLog::Error(fmt::format("TreasurePositionInfo is null. smallindex ID : {}", smallTreasureIndex_));
  return nullptr;
}

bool SmallTreasureItem::IsMoveable() const {
  // Index 0 means that no piece has been set, and returning here avoids the error log in
  // DropPlace.
  if (smallTreasureIndex_ == 0) return false;
  const auto* place = DropPlace();
  if (!place || !IsReached(place->getStageList_.front())) return false;

  const std::vector<int>& stages = place->getStageList_;
  // Searching from the back finds the last open stage. For stages 3, 7, 12 and CurrentStage 8, 12
  // is too far, so 7 is chosen if its difficulty is open; stage 3 must have been reached already.
  const auto open = std::find_if(stages.rbegin(), stages.rend(), [place](int stage) {
    return stage <= UserInfoManager::Instance().CurrentStage &&
           IsDifficultyOpen(stage, place->difficulty_);
  });
  if (open == stages.rend()) return false;
  SelectStage(*open, place->difficulty_);
  return true;
}

void SmallTreasureItem::OnMoveStage() {
  const auto* place = DropPlace();
  if (!place) return;
  const int stage = place->getStageList_.front();
  // Reach is tested first, so a stage that fails both tests gives the message about the stage, not
  // the one about difficulty.
  if (!IsReached(stage)) return Refuse(NOT_CLEAR_STAGE);
  if (!IsDifficultyOpen(stage, place->difficulty_)) return Refuse(NOT_CLEAR_PRE_DIFFICULT);

  SelectStage(stage, place->difficulty_);
  GlobalSceneDataManager& global = GlobalSceneDataManager::Instance();
  global.currentBattleType = Define::BattleType::STAGE;
  if (const Ref<BigTreasureItem> page = Owner().GetInParents<BigTreasureItem>()) {
    // Remembers the page and tab so that TreasureMainPanel can come back to them. An item outside
    // a BigTreasureItem leaves the record as it was.
    global.treasureSearch = {page->Owner().SiblingIndex(), page->ShownTab()};
  }
  // Comes last, once the selection, battle type and way back are all recorded.
  SceneManager::Instance().LoadScene(Define::SceneIndex::BATTLE_LOBBY_SCENE);
}

void SmallTreasureItem::Bind(Binder& bind) {
  BIND_FIELD(lockObjectSet);
  BIND_FIELD(unlockObjectSet);
  BIND_FIELD(itemIconSprite_);
  BIND_FIELD(nameLabel_);
  BIND_FIELD(locationLabel_);
  BIND_FIELD(dropStageLabel_);
  BIND_METHOD(OnMoveStage);
}

REGISTER_COMPONENT(SmallTreasureItem);
