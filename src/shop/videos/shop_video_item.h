// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/component.h"
#include "shop/videos/video_grant.h"

class UILabel;

// A gift in the shop for watching a video, and the wait until the next one.
class ShopVideoItem : public Component {
 public:
  // The offer is inactive until it has been given the server's time.
  void Init(DateTime datetime);
  void OnClickVideoDia();
  void Bind(Binder& bind) override;

 protected:
  struct Terms {
    VideoGrant grant;
    float coolTime;
    bool isFull;
    const char* refusal;
    bool UserInfoManager::* isReady;
    float UserInfoManager::* age;
  };

 private:
  // As they stand now: the gift may depend on the balance.
  virtual Terms CurrentTerms() const = 0;

  void Update() override;
  void UpdateTime();
  void RewardVideo();
  void OnGranted(std::optional<DateTime> stamp);

  Ref<SceneObject> ActiveBtn;
  Ref<SceneObject> InActiveBtn;
  Ref<UILabel> textTime;
  Ref<SceneObject> CheckMark;
  std::optional<double> readyAt_;  // in real time
  double timer_ = 0;
  bool granting_ = false;
};
