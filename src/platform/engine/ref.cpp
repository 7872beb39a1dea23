// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/engine/ref.h"

// Throws the std::logic_error that ends a dereference of an empty Ref.
void ThrowEmptyRef() {
  throw std::logic_error("an empty reference was used");
}
