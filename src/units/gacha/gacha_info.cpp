// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/gacha/gacha_info.h"

#include "framework/catalogue/sc_comm_valuse.h"

// Copies a server offer into the banner record, adding the event flag that the caller supplies,
// and picks the viewing stamp and cool time that belong to the banner's kind of video.
GachaInfo GachaInfo::From(const rows::GashaponOffer& offer, bool isEvent) {
  return {.id_ = offer.id,
          .name_ = offer.name,
          .coin_ = offer.coin,
          .seal_ = offer.seal,
          .count_ = offer.count,
          .description_ = offer.description,
          .image_url_ = offer.image_url,
          .start_at = offer.start_at,
          .end_at = offer.end_at,
          .paid = offer.paid,
          .movie = offer.movie,
          .bEvent = isEvent};
}

// Any movie value but kNormalVideo selects gacha2, even 0, so check HasVideo first.
VideoStamp GachaInfo::Stamp() const {
  return movie == kNormalVideo ? &rows::VideoTimes::gacha1 : &rows::VideoTimes::gacha2;
}

// Splits on the same test as Stamp, so a stamp is always measured against its own cool time.
float GachaInfo::VideoCoolTime() const {
  return movie == kNormalVideo ? ScCommValuse::Get().normalgacha_video_cool_time
                               : ScCommValuse::Get().premiumgacha_video_cool_time;
}
