// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <vector>

// A stack of idle values that refills itself from a factory.
template <class T>
class ObjectPool {
 public:
  using Func = std::function<T()>;

  // Without a positive additionCount it refills by beginningCount.
  ObjectPool(int beginningCount, int additionCount, Func createFn)
      : createFn_(std::move(createFn)),
        additionCount_(additionCount > 0 ? additionCount : beginningCount) {
    objects_.reserve(std::max(beginningCount, 0));
    Allocate(beginningCount);
  }

  void Allocate(int count) {
    for (int i = 0; i < count; ++i) Push(createFn_());
  }

  T Pop() {
    if (objects_.empty()) Allocate(additionCount_);
    if (objects_.empty()) throw std::logic_error("the pool is empty and does not refill");
    T top = std::move(objects_.back());
    objects_.pop_back();
    return top;
  }

  void Push(T object) { objects_.push_back(std::move(object)); }

 private:
  Func createFn_;
  std::vector<T> objects_;
  int additionCount_;
};
