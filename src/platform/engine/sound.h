// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/engine/asset.h"

struct DecodedSound;

// A tune or an effect. The audio layer decodes it when it is first played. An effect keeps its
// samples; a long tune's are kept while it plays and while it is among the last tunes started.
class Sound : public Asset {
 public:
  std::string ogg;
  std::shared_ptr<DecodedSound> decoded;
  std::weak_ptr<DecodedSound> tune;
};
