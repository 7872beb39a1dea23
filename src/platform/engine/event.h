// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <vector>

#include "platform/engine/argument.h"

class Component;

// One listener of an event. It is skipped once its target is destroyed.
struct Handler {
  void Run(const Argument& eventArgument = {}) const;

  Ref<Component> target;
  std::string method;          // a bound method of the target, as templates name it
  Argument argument;           // when set, passed in place of the event's own
  std::function<void()> call;  // in place of the method; not carried over to a copy
};

// The handlers of something that happens, such as a click. In a template:
// onClick="Close" or onClick="Panel.Select(2); Panel.Close".
class Event {
 public:
  void Add(Component& target, std::function<void()> call);
  void Add(Component& target, std::string method, Argument argument = {});
  void Remove(const Component& target);
  void Clear() { handlers.clear(); }
  // Handlers may change the list while it runs.
  void Run(const Argument& argument = {}) const;

  std::vector<Handler> handlers;
};
