#pragma once

#include "platform/engine/asset.h"

struct DecodedSound;

// A tune or an effect. The audio layer decodes it when it is first played.
class Sound : public Asset {
 public:
  std::string ogg;
  std::shared_ptr<DecodedSound> decoded;
};
