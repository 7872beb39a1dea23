// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialogs/dialog_base.h"

// Offers to retry a failed request, and says more once the same request keeps failing.
class NetworkErrorDlg : public DialogBase {
 public:
  using RetryCallback = std::function<void()>;

  static Ref<NetworkErrorDlg> Open();
  static bool IsOpen();

  // With bMoveTop, cancelling a repeated failure returns to the title.
  void SetRetryInfo(RetryCallback callback, const std::string& networkApi, bool bMoveTop);
  void OnRetry();
  // Gives up every failed request.
  void OnCancel();
  void Close(bool bAnimation) override;
  void Bind(Binder& bind) override;

  // Runs after a cancel, for an opener whose failure was not a request.
  std::function<void()> onCancel;

 private:
  void Start() override;

  Ref<SceneObject> basePanel_;
  Ref<SceneObject> countoverPanel_;
  RetryCallback retryCallback_;
  bool bMoveTop_ = false;
};
