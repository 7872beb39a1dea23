// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "framework/player/video_stamps.h"
#include "network/records/gashapon_records.h"

// One banner of the lottery.
struct GachaInfo {
  static constexpr int kNormalVideo = 1;
  static constexpr int kPremiumVideo = 2;

  static GachaInfo From(const rows::GashaponOffer& offer, bool isEvent);

  bool HasVideo() const { return movie == kNormalVideo || movie == kPremiumVideo; }
  VideoStamp Stamp() const;
  float VideoCoolTime() const;

  int id_ = 1;
  std::string name_;
  int coin_ = 0;
  int seal_ = 0;
  int count_ = 0;  // units in one draw
  std::string description_;
  std::string image_url_;
  std::string start_at;
  std::string end_at;
  bool paid = false;  // takes paid stones only
  int movie = 0;
  bool bEvent = false;
};
