// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include "platform/engine/singleton.h"

// Gives a manager of type T a later copy on an object of its own, and checks that the copy
// destroyed its object at the end of the frame while the first stayed the instance.
template <class T>
void ExpectALaterCopyDestroysItsObject(const std::function<void()>& runFrame) {
  const std::string type = TypeNameOf(typeid(T));
  const T& first = T::Instance();
  const Ref<SceneObject> later = SceneObject::Create("Later" + type);
  later->Add<T>();
  runFrame();
  EXPECT_FALSE(later) << type;
  EXPECT_EQ(&T::Instance(), &first) << type;
}
