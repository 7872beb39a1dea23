// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "platform/engine/asset.h"

// A lobby that holds the helper panel, as the panel and its rows see it.
class IBattleLobbySelectHelperTeam {
 public:
  virtual void SetHelperPlayerId(const std::string& playerId, PicturePtr profileTexture) = 0;
  virtual void SetEmptyHelper() = 0;
  // The coins already committed to help items.
  virtual int GetSelectHelpItemPrice() const = 0;

 protected:
  ~IBattleLobbySelectHelperTeam() = default;
};
