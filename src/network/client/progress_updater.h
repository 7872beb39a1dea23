// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/singleton.h"
#include "platform/web/web_request.h"

// Tells a sink how far a web request has come.
struct WebRequestProgressNotifier {
  // Says whether the request is done.
  bool NotifyProgress() const;

  WebRequest operation;
  std::function<void(float)> sink;
};

// Notifies every kept notifier once a frame until its request is done.
class ProgressUpdater : public Singleton<ProgressUpdater> {
 public:
  void AddItem(WebRequestProgressNotifier notifier);

 private:
  void Update() override;

  std::vector<WebRequestProgressNotifier> items_;
};

// Makes web requests awaitable.
struct WebRequestOperationExtension {
  static Wait GetAwaiter(WebRequest operation);
  static Wait ConfigureAwait(WebRequest operation, std::function<void(float)> progress);
};
