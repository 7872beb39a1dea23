// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/services/asset_bundle_manager.h"
#include "network/records/stage_records.h"
#include "platform/engine/component.h"

class UILabel;
class UITexture;

// One event in the list: its picture and its period.
class EventStagePopupItem : public Component {
 public:
  void InitItem(const APIEventStageAllRes::Field& content);
  void OnDetail();
  void OnSite();
  // For an event whose picture is named by a web address.
  Task ImageLoadFromWeb();
  void Bind(Binder& bind) override;

  // Both are given the event's id.
  std::function<void(int)> OnDetailButton_;
  std::function<void(int)> OnSiteButton_;

 private:
  void ImageLoadFromAssetBundle();
  void EventImageLoad(const AssetBundleManager::SingleOutput& output, const std::string& error);
  void CreateImage(PicturePtr picture);

  int eventId_ = 0;
  Ref<UITexture> eventIconTexture;
  Ref<UILabel> eventName;  // shows the period; the name is part of the picture
  std::string eventImageUrl;
};
