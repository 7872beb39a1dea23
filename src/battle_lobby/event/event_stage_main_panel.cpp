// SPDX-License-Identifier: GPL-3.0-or-later
// The screen of one event, which lists the steps that are open to the player.

#include "framework/core/global_scene_data_manager.h"
#include "framework/core/scene_manager.h"
#include "network/client/network_processer.h"
#include "network/records/stage_records.h"
#include "network/shared/string_message.h"
#include "platform/engine/binder.h"
#include "platform/engine/template.h"
#include "platform/text/format.h"
#include "platform/ui/ui_grid.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_progress_bar.h"
#include "rules/content/stage_function.h"

// One step of the ladder.
class EventStageScrollItem : public Component {
 public:
  // Keeps both ids for OnMove, which hands them to the listener, and shows only the step. The row
  // needs a child called Label with a UILabel on it.
  void InitItem(int eventId, int stepId) {
    eventId_ = eventId;
    stepId_ = stepId;
    const Ref<UILabel> label = Owner().FindChild("Label")->Get<UILabel>();
    label->SetText(FormatText(Define::StringMessage::STAGE_ID, stepId));
  }

  void OnMove() {
    // Calling an empty std::function throws, so a row without a listener ignores the click.
    if (OnMoveButton_) OnMoveButton_(eventId_, stepId_);
  }

  void Bind(Binder& bind) override { BIND_METHOD(OnMove); }

  std::function<void(int eventId, int stepId)> OnMoveButton_;

 private:
  int eventId_ = 0;
  int stepId_ = 0;
};

// Fills the ladder, and hands the chosen step to the battle lobby.
class EventStageMainPanel : public Component {
 public:
  void Bind(Binder& bind) override {
    BIND_FIELD(stepItemOrigin_);
    BIND_FIELD(stepItemGridOb_);
    BIND_FIELD(eventLabel_);
    BIND_FIELD(scrollBar_);
  }

 private:
  static constexpr size_t kStepsInView = 4;
  static constexpr float kScrollDelay = 0.1f;

  void Start() override {
    // The event must be chosen before this scene loads; EventStagePopupDlg stores the id just
    // before it opens the scene.
    StartTask(RequestEventStageDetail(GlobalSceneDataManager::Instance().selectEventId_));
  }

  Task RequestEventStageDetail(int eventId) {
    APIEventStageDetailReq request;
    request.event_id = eventId;
    const auto answer = co_await NetworkProcesser::Request<APIEventStageDetailRes>(
        APICommand::EVENT_STAGE_DETAIL, request, StageFunction::event_stage_detail);
    // Without an answer the ladder stays empty and the label unchanged.
    if (answer) ResponsEventStageDetail(answer->field.at(0));
  }

  // Builds the rows in the order of the answer, so its last step ends up last in the grid, which
  // is where the scroll bar is sent.
  void ResponsEventStageDetail(const rows::EventStageDetail& event) {
    for (const rows::OpenEventStep& step : event.step_info) {
      const auto row = Instantiate(stepItemOrigin_, stepItemGridOb_)->Get<EventStageScrollItem>();
      row->InitItem(step.event_id, step.step_id);
      // A static function, so the rows hold no pointer to the panel.
      row->OnMoveButton_ = OnMoveEventStageBattleLobby;
    }
    // Needs one detail row even when the event has no open step; at() throws without it.
    eventLabel_->SetText(event.detail_info.at(0).event_name);
    // Once, after the last row, so that the layout covers them all.
    stepItemGridOb_->Get<UIGrid>()->Reposition();
    // 4 steps leave the bar alone, and a fifth sends it to the end. The move comes after a delay,
    // not in the same call as the layout.
    if (event.step_info.size() > kStepsInView)
      CallAfter(kScrollDelay, "SetSliderPosition", [this] { SetSliderPosition(); });
  }

  // The newest step is the last.
  void SetSliderPosition() { scrollBar_->SetValue(1); }

  // Stores the whole choice before loading the scene, so that the battle lobby finds event, step
  // and battle type together. The event id is taken from the row and replaces the one this screen
  // was opened with.
  static void OnMoveEventStageBattleLobby(int eventId, int stepId) {
    GlobalSceneDataManager& chosen = GlobalSceneDataManager::Instance();
    chosen.selectEventId_ = eventId;
    chosen.selectEventStep_ = stepId;
    chosen.currentBattleType = Define::BattleType::EVENT;
    SceneManager::Instance().LoadScene(Define::SceneIndex::BATTLE_LOBBY_SCENE);
  }

  TemplatePtr stepItemOrigin_;
  Ref<SceneObject> stepItemGridOb_;
  Ref<UILabel> eventLabel_;
  Ref<UIProgressBar> scrollBar_;
};

REGISTER_COMPONENT(EventStageScrollItem);
REGISTER_COMPONENT(EventStageMainPanel);
