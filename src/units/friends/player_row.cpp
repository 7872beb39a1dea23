// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/friends/player_row.h"

#include "platform/engine/binder.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_texture.h"

// Writes a player's name, level and photo into the widgets that Bind ties to the row, with the
// photo set separately so that it can follow later.
void PlayerRow::ShowPlayer(const std::string& name, int level) {
  nameLabel_->SetPlainText(name);
  lvLabel_->SetText(fmt::format("Lv.{}", level));
}

void PlayerRow::ShowPhoto(PicturePtr photo) {
  profileTexture_->picture = std::move(photo);
}

void PlayerRow::Bind(Binder& bind) {
  BIND_FIELD(nameLabel_);
  BIND_FIELD(lvLabel_);
  BIND_FIELD(profileTexture_);
}
