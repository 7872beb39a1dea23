#include "platform/engine/ref.h"

void ThrowEmptyRef() {
  throw std::logic_error("an empty reference was used");
}
