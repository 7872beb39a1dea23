// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialogs/dialog_manager.h"

#include "framework/core/time_scale_controller.h"
#include "framework/settings/dialog_setting.h"
#include "platform/engine/binder.h"
#include "platform/engine/clog.h"
#include "platform/ui/ui_panel.h"
#include "platform/ui/ui_widget.h"

namespace {

constexpr int kDepthStep = 10;
constexpr Color kBlackMask{0, 0, 0, 0.5f};
constexpr char kAlertLayer[] = "Alert";

void AddMask(SceneObject& dialog, int depth, bool black) {
  const Ref<SceneObject> mask = Instantiate(DialogSetting::Instance()->dialogMask_, dialog);
  mask->Get<UIPanel>()->SetDepth(depth);
  if (!black) return;
  const Ref<UIWidget> widget = mask->FindChild("Mask")->Get<UIWidget>();
  widget->color = kBlackMask;
  widget->depth = depth;
}

Ref<DialogBase> Deepest(const std::vector<Ref<DialogBase>>& dialogs) {
  const auto deepest =
      std::ranges::max_element(dialogs, {}, [](const auto& dialog) { return dialog->DlgDepth(); });
  return deepest == dialogs.end() ? nullptr : *deepest;
}

}  // namespace

void DialogManager::OnAwake() {
  Owner().KeepAcrossScenes();
  const auto root = Instantiate(DialogSetting::Instance()->dialogMainUI_, Owner());
  cameraTransform_ = root->FindDescendant("DialogCamera");
}

Ref<SceneObject> DialogManager::AddDialog(std::string_view dialogName,
                                          const Dialog::Comment& comment,
                                          DialogBase::DialogCallback callback,
                                          Dialog::Option option) {
  Resources().UnloadUnused();
  if (GetDialogCount() == 0) increaseDepth_ = 0;
  if (option & Dialog::CLOSE_ALL_DLG) CloseAll(false);
  if (option & Dialog::CLOSE_PREV_DLG) CloseTopDialog(false);

  const TemplatePtr original = Resources().LoadTemplate(fmt::format("Dialog/{}", dialogName));
  if (!original) {
    CLog::Warning(fmt::format("Not Found Dialog : {}", dialogName));
    return {};
  }
  // Only now, since a dialog that never opens could never release the time.
  if (option & Dialog::STOP_TIME_SCAIL) {
    TimeScaleController::AddTimeScale(TimeScaleController::kDialog, 0);
  }

  // Over another window the light mask would leave that one's title and close button as bright
  // as the new one's, beside them, so the window below is dimmed as the black mask does.
  const bool overAnother = std::ranges::any_of(
      OpenDialogs(), [](const Ref<DialogBase>& open) { return !open->IsClosing(); });
  // A dialog that has raised itself, such as a mission's reward, still lies under the next one.
  increaseDepth_ = std::max(increaseDepth_, StepsAboveOpenDialogs());
  const int depth = increaseDepth_++ * kDepthStep;
  // It wakes only at its depth, so that what it lays over itself when it wakes lies above it.
  const Ref<SceneObject> dialog = InstantiateInactive(original, cameraTransform_);
  dialog->GetOrAdd<UIPanel>()->SetDepth(depth);
  if (!(option & Dialog::NO_MASK)) {
    AddMask(*dialog, depth - 1, (option & Dialog::BLACK_MASK) || overAnother);
  }
  dialog->SetActive(original->Root().IsActiveSelf());
  dialog->Get<DialogBase>()->SetDialog(depth, std::string(dialogName), comment, std::move(callback),
                                       option);
  return dialog;
}

int DialogManager::StepsAboveOpenDialogs() const {
  int steps = 0;
  for (const auto& child : cameraTransform_->ChildList()) {
    if (const auto panel = child->Get<UIPanel>()) {
      steps = std::max(steps, panel->Depth() / kDepthStep + 1);
    }
  }
  return steps;
}

std::vector<Ref<DialogBase>> DialogManager::OpenDialogs() const {
  std::vector<Ref<DialogBase>> dialogs;
  for (const auto& child : cameraTransform_->ChildList()) {
    if (const auto dialog = child->Get<DialogBase>()) dialogs.push_back(dialog);
  }
  return dialogs;
}

Ref<SceneObject> DialogManager::GetDialog(std::string_view dialogName) const {
  std::vector<Ref<DialogBase>> dialogs = OpenDialogs();
  std::erase_if(dialogs, [&](const auto& dialog) { return dialog->DlgName() != dialogName; });
  const Ref<DialogBase> deepest = Deepest(dialogs);
  return deepest ? &deepest->Owner() : nullptr;
}

std::vector<Ref<SceneObject>> DialogManager::GetDialogs(std::string_view dialogName) const {
  std::vector<Ref<SceneObject>> matches;
  for (const auto& dialog : OpenDialogs()) {
    if (dialog->DlgName() == dialogName) matches.emplace_back(dialog->Owner());
  }
  return matches;
}

void DialogManager::CloseTopDialog(bool bAnimation) {
  if (const auto top = Deepest(OpenDialogs())) top->Close(bAnimation);
}

void DialogManager::CloseDialog(std::string_view dialogName, bool bAnimation) {
  for (const auto& dialog : OpenDialogs()) {
    if (dialog && dialog->DlgName() == dialogName) dialog->Close(bAnimation);
  }
}

void DialogManager::CloseAll(bool bAnimation) {
  for (const auto& dialog : OpenDialogs()) {
    if (dialog) dialog->Close(bAnimation);
  }
}

void DialogManager::LateUpdate() {
  RaiseAboveAlerts();
}

// What is opened from an alert, such as the news during maintenance, must lie above that alert for
// as long as it stays open.
void DialogManager::RaiseAboveAlerts() {
  for (const Ref<SceneObject>& dialog : std::exchange(raised_, {})) {
    if (dialog && dialog->OwnLayer() == kAlertLayer) dialog->SetLayer("");
  }
  bool aboveAlert = false;
  for (const auto& dialog : cameraTransform_->ChildList()) {
    if (dialog->OwnLayer() == kAlertLayer) {
      aboveAlert = aboveAlert || !dialog->IsDoomed();
    } else if (aboveAlert && dialog->OwnLayer().empty()) {
      dialog->SetLayer(kAlertLayer);
      raised_.emplace_back(dialog.get());
    }
  }
}

REGISTER_COMPONENT(DialogManager);
