// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/component.h"

class Connection;

// What the requests of one road share: the persistent object "Connection" and its loading view.
class ConnectionRoad {
 public:
  // Made on first use.
  SceneObject& Object();
  // Destroys the object, with every request on it.
  void Delete();
  void CancelAll();
  bool IsConnecting() const { return !allConnection_.empty(); }
  bool IsViewVisible() const { return static_cast<bool>(viewObject_); }

 private:
  friend class Connection;

  void AcquireView();
  void ReleaseView();

  Ref<SceneObject> connection_;
  std::vector<Ref<Connection>> allConnection_;
  Ref<SceneObject> viewObject_;
  int viewCount_ = 0;
};

// One request in flight, on either road.
class Connection : public Component {
 public:
  // With `show`, the loading view swallows all input until the answer is in.
  void Send(bool show);
  // Nobody is called back.
  void Cancel();

 private:
  virtual ConnectionRoad& Road() const = 0;
  // Ends when the answer is in or the time is up.
  virtual Task AwaitAnswer() = 0;
  virtual void Deliver() = 0;

  Task Connecting();
  void Leave();

  bool viewVisible_ = false;
};
