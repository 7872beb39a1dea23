// SPDX-License-Identifier: GPL-3.0-or-later
#include "network/client/progress_updater.h"

// Feeds the progress of web requests to their sinks and makes the requests awaitable;
// ConfigureAwait hands a notifier to the updater, which calls it at once and then on each Update
// until its request is done.
bool WebRequestProgressNotifier::NotifyProgress() const {
  sink(operation.Progress());
  return operation.IsDone();
}

void ProgressUpdater::AddItem(WebRequestProgressNotifier notifier) {
  if (!notifier.NotifyProgress()) items_.push_back(std::move(notifier));
}

// Empties items_ before the loop, because AddItem puts unfinished notifiers back into it.
void ProgressUpdater::Update() {
  for (auto& notifier : std::exchange(items_, {})) AddItem(std::move(notifier));
}

Wait WebRequestOperationExtension::GetAwaiter(WebRequest operation) {
  return WaitUntil([operation] { return operation.IsDone(); });
}

Wait WebRequestOperationExtension::ConfigureAwait(WebRequest operation,
                                                  std::function<void(float)> progress) {
  ProgressUpdater::Instance().AddItem({operation, std::move(progress)});
  return GetAwaiter(operation);
}
