// SPDX-License-Identifier: GPL-3.0-or-later
#include "network/client/connection.h"

#include "network/client/network_setting.h"
#include "platform/engine/report.h"

namespace {

constexpr Vec3 kViewPosition{0, 0, -100};

}  // namespace

SceneObject& ConnectionRoad::Object() {
  if (!connection_) {
    connection_ = SceneObject::Create("Connection");
    connection_->KeepAcrossScenes();
  }
  return *connection_;
}

void ConnectionRoad::Delete() {
  if (connection_) {
    connection_->SetActive(false);
    connection_->Destroy();
  }
  *this = {};
}

void ConnectionRoad::CancelAll() {
  for (const Ref<Connection>& connection : std::vector(allConnection_)) connection->Cancel();
}

void ConnectionRoad::AcquireView() {
  ++viewCount_;
  const TemplatePtr& view = NetworkSetting::Instance()->connectionView_;
  if (!viewObject_ && view) viewObject_ = InstantiateAt(view, kViewPosition, Object());
}

void ConnectionRoad::ReleaseView() {
  if (--viewCount_ == 0 && viewObject_) std::exchange(viewObject_, nullptr)->Destroy();
}

void Connection::Send(bool show) {
  Road().allConnection_.emplace_back(this);
  viewVisible_ = show;
  if (show) Road().AcquireView();
  StartTask(Connecting());
}

Task Connection::Connecting() {
  co_await NextFrame();
  co_await AwaitAnswer();
  std::erase(Road().allConnection_, this);
  // A fault in a screen's handler must not leave the loading view up for ever.
  Guarded(*this, [this] { Deliver(); });
  Leave();
}

void Connection::Cancel() {
  if (std::erase(Road().allConnection_, this)) Leave();
}

// The handler may have sent a new request, so only now is it known whether this was the last.
void Connection::Leave() {
  StopAllTasks();
  if (Road().connection_ != &Owner()) return;
  if (std::exchange(viewVisible_, false)) Road().ReleaseView();
  Road().IsConnecting() ? DestroyComponent() : Road().Delete();
}
