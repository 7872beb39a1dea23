// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "network/records/arena_records.h"
#include "platform/engine/component.h"

class UILabel;

// One row of a ranking; the template "Friend/RankingRow". A tap shows that player's team.
class RankingPlayerItem : public Component {
 public:
  void InitRankItem(int rank, const RankingPlayerInfo& info);
  void OnClick();
  void Bind(Binder& bind) override;

 private:
  Ref<UILabel> levelLabel_;
  Ref<UILabel> nameLabel_;
  Ref<UILabel> rankLabel_;
  Ref<UILabel> scoreLabel_;
  RankingPlayerInfo rankInfo_;
};
