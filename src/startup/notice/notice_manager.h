// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/cds.h"
#include "platform/engine/asset.h"
#include "platform/engine/singleton.h"

// A picture that the player sees once per start-up.
struct NoticeData {
  int id_ = 0;
  std::string imageUrl_;
  std::string contentUrl_;  // empty without a link
  PicturePtr image_;        // none until it is fetched
};

// Whether an address from the server is http or https, the only kinds that are followed.
bool IsWebAddress(std::string_view address);

// Holds the notices that are still to be shown, and which ones the player has hidden for today.
class NoticeManager : public Singleton<NoticeManager> {
 public:
  // Receives "Complete" or "Error".
  using DownloadCallback = std::function<void(const std::string& eventMsg)>;

  struct SawNotice {
    int id_ = 0;
    std::string date_;  // local
    BOOST_DESCRIBE_CLASS(SawNotice, (), (id_, date_), (), ())
  };

  // Also ends a running download.
  void ClearNotices();
  // Does nothing for a notice that is hidden today.
  void AddNotice(int id, std::string imageUrl, std::string contentUrl);
  void RemoveNotice(int id);
  void SetNoSeeToday(int id);
  // Fetches the pictures in turn. With a callback the first failure ends the download.
  void ImageDownload(DownloadCallback callback);

  std::optional<NoticeData> GetEffectiveHeadNotice() const;
  std::optional<NoticeData> GetNotice(int id) const;
  int GetNoticeCount() const { return static_cast<int>(noticeList_.size()); }

 private:
  void OnAwake() override;
  Task DownloadImages(DownloadCallback callback);

  std::vector<NoticeData> noticeList_;
  CDS noSeeTodayCds_{"NoticeFlag"};
};
