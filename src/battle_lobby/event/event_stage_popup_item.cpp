// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle_lobby/event/event_stage_popup_item.h"

#include "platform/engine/binder.h"
#include "platform/engine/clog.h"
#include "platform/engine/picture.h"
#include "platform/time/date_time.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_texture.h"
#include "platform/web/web_request.h"

namespace {

// Fills one row of the event list with a period and a picture, and passes taps on as the event's
// id. InitItem stores the id and picture name, writes the period and starts the bundle load, whose
// result goes through EventImageLoad to CreateImage. ImageLoadFromWeb is a second route that also
// ends in CreateImage, but it reads the same string as a web address.
constexpr char kPictureFolder[] = "Assets/ABResource/Resources/AB/Sprite/EventStage/";

// Gives month, day and 24-hour time without leading zeros: midnight UTC on 5 March reads "3/5
// 9:00" on a device nine hours ahead.
std::string LocalTimeText(const std::string& utc) {
  return DateTime::Parse(utc).ToLocal().ToString("M/d H:mm");
}

}  // namespace

void EventStagePopupItem::InitItem(const APIEventStageAllRes::Field& content) {
  eventId_ = content.event_id;
  eventImageUrl = content.event_image_name;
  eventName->SetText(LocalTimeText(content.event_start_at) + " ～ " +
                     LocalTimeText(content.event_end_at) + "まで");
  // Comes last because the load builds its path from eventImageUrl, set above.
  ImageLoadFromAssetBundle();
}

void EventStagePopupItem::OnDetail() {
  // An empty std::function throws when called, so a row without a handler ignores the tap.
  if (OnDetailButton_) OnDetailButton_(eventId_);
}

void EventStagePopupItem::OnSite() {
  if (OnSiteButton_) OnSiteButton_(eventId_);
}

void EventStagePopupItem::ImageLoadFromAssetBundle() {
  AssetBundleManager::LoadSingleAssetbundle(kPictureFolder + eventImageUrl + ".png",
                                            WhileAlive(&EventStagePopupItem::EventImageLoad));
}

void EventStagePopupItem::EventImageLoad(const AssetBundleManager::SingleOutput& output,
                                         const std::string& error) {
  if (!error.empty()) return CLog::Error("Map Fail - Error : " + error);
  // An empty result and an asset that is not a Picture both become null here, which CreateImage
  // reports.
  CreateImage(output.empty() ? nullptr
                             : std::dynamic_pointer_cast<Picture>(output.begin()->second));
}

void EventStagePopupItem::CreateImage(PicturePtr picture) {
  // A null picture leaves the texture as it was.
  if (!picture) return CLog::Error("Missing image event");
  eventIconTexture->picture = std::move(picture);
  eventIconTexture->aspectLock = AspectLock::none;
}

Task EventStagePopupItem::ImageLoadFromWeb() {
  const WebRequest request = WebRequest::Get(eventImageUrl);
  // The lambda holds the request by reference, which stays valid because the request lives in the
  // coroutine's frame across the wait.
  co_await WaitUntil([&] { return request.IsDone(); });
  if (!request.Error().empty()) co_return;
  const PicturePtr picture = Picture::FromPng(request.Body());
  CreateImage(picture);
  // CreateImage does not touch the size, so it is set here, and only for a picture that could be
  // decoded.
  if (picture) eventIconTexture->SetSize(picture->Size());
}

void EventStagePopupItem::Bind(Binder& bind) {
  BIND_FIELD(eventIconTexture);
  BIND_FIELD(eventName);
  BIND_METHOD(OnDetail);
  BIND_METHOD(OnSite);
}

REGISTER_COMPONENT(EventStagePopupItem);
