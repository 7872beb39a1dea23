// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/notice/notice_manager.h"

#include "platform/engine/binder.h"
#include "platform/engine/clog.h"
#include "platform/engine/picture.h"
#include "platform/text/strings.h"
#include "platform/time/device_clock.h"
#include "platform/web/web_request.h"

namespace {

// Keeps the queue of notices and, in a stored file, the day on which the player hid each one.
// AddNotice drops a notice whose stored day equals today's local date, so one hidden yesterday is
// listed again. ImageDownload then fills in the pictures, and the head of the list is what gets
// shown until RemoveNotice takes it out.
std::string Today() {
  return DeviceClock::Now().ToString("yyyy-MM-dd");
}

}  // namespace

bool IsWebAddress(std::string_view address) {
  const std::string lower = ToLower(address);
  return lower.starts_with("http://") || lower.starts_with("https://");
}

void NoticeManager::OnAwake() {
  // The list has to outlive the scene in which it was filled.
  Owner().KeepAcrossScenes();
  noSeeTodayCds_.Load();
}

void NoticeManager::ClearNotices() {
  // The download reaches into the list by index, so it must stop before the list is emptied.
  StopAllTasks();
  noticeList_.clear();
}

void NoticeManager::AddNotice(int id, std::string imageUrl, std::string contentUrl) {
  const auto saw = noSeeTodayCds_.GetData<SawNotice>(std::to_string(id));
  if (saw && saw->date_ == Today()) return;
  noticeList_.push_back({id, std::move(imageUrl), std::move(contentUrl), nullptr});
}

void NoticeManager::RemoveNotice(int id) {
  const auto notice = std::ranges::find(noticeList_, id, &NoticeData::id_);
  if (notice != noticeList_.end()) noticeList_.erase(notice);
}

void NoticeManager::SetNoSeeToday(int id) {
  noSeeTodayCds_.AddData(std::to_string(id), SawNotice{id, Today()});
  noSeeTodayCds_.Save();
}

std::optional<NoticeData> NoticeManager::GetEffectiveHeadNotice() const {
  if (noticeList_.empty()) return std::nullopt;
  return noticeList_.front();
}

std::optional<NoticeData> NoticeManager::GetNotice(int id) const {
  const auto notice = std::ranges::find(noticeList_, id, &NoticeData::id_);
  if (notice == noticeList_.end()) return std::nullopt;
  return *notice;
}

void NoticeManager::ImageDownload(DownloadCallback callback) {
  StartTask(DownloadImages(std::move(callback)));
}

Task NoticeManager::DownloadImages(DownloadCallback callback) {
  for (int i = 0; i < GetNoticeCount(); ++i) {
    // A copy, since the list may change while the download waits.
    const std::string url = noticeList_[i].imageUrl_;
    if (!IsWebAddress(url)) continue;

    CLog::Log("Notice Image Download : " + url);
    const WebRequest request = WebRequest::Get(url);
    co_await WaitUntil([&] { return request.IsDone(); });
    if (request.Error().empty()) {
      noticeList_.at(i).image_ = Picture::FromPng(request.Body());
    } else if (callback) {
      CLog::Warning("Download Error: " + url + " - " + request.Error());
      // Without a callback a failed picture is passed over and the loop goes on to the next
      // notice.
      co_return callback("Error");
    }
  }
  // Also reached when the list is empty or no entry has a web address.
  if (callback) callback("Complete");
}
REGISTER_COMPONENT(NoticeManager);
