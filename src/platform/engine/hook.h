// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <fmt/format.h>

#include <functional>
#include <stdexcept>

// A call from a lower layer into a higher one, which the higher layer installs when the program
// starts. The lower layer knows only the call's shape; calling a hook that nobody has installed is
// an error that names it, never a silent no-op.
template <class Signature>
class Hook;

template <class Result, class... Arguments>
class Hook<Result(Arguments...)> {
 public:
  using Function = std::function<Result(Arguments...)>;

  explicit Hook(const char* name) : name_(name) {}

  void Install(Function function) { function_ = std::move(function); }
  bool IsInstalled() const { return static_cast<bool>(function_); }

  Result operator()(Arguments... arguments) const {
    if (!function_) throw std::logic_error(fmt::format("Nothing has installed the hook {}", name_));
    return function_(std::forward<Arguments>(arguments)...);
  }

 private:
  const char* name_;
  Function function_;
};

// Installs hooks when the program starts, as a component registers itself:
//   INSTALL_HOOKS(Shop) { FrameworkHooks().openShop.Install(...); }
#define INSTALL_HOOKS(Name)                                                                    \
  static void Install##Name##Hooks();                                                          \
  [[maybe_unused]] static const bool kInstalled##Name##Hooks = (Install##Name##Hooks(), true); \
  static void Install##Name##Hooks()
