// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/engine/event.h"

#include "platform/engine/binder.h"
#include "platform/engine/report.h"

namespace {

// Turns handler texts from templates into a target and a method name, and runs an event's handlers
// when it happens. The target is settled once, while parsing, but the method is looked up by name
// at each run, as only its name is stored. When a tree is copied, the handlers' targets are
// redirected to the copied components.
Component* ReceiverOn(const SceneObject& object, std::string_view method) {
  for (const auto& component : object.ComponentList()) {
    if (Binder::FindMethod(*component, method)) return component.get();
  }
  return nullptr;
}

Component* NearestReceiver(SceneObject& holder, std::string_view method) {
  // The search begins at the holder itself, so a method bound there hides one of the same name on
  // an ancestor.
  for (Ref<SceneObject> object = holder; object; object = object->Parent()) {
    if (Component* receiver = ReceiverOn(*object, method)) return receiver;
  }
  return nullptr;
}

// "Method", "Object.Method" or either with "(argument)".
Handler ParseHandler(std::string_view text, const FieldContext& context) {
  Handler handler;
  // The argument is cut off before the dot is sought, so the dot in "Select(1.5)" does not split
  // it. "Panel.Select(2)" leaves the argument "2", the object "Panel" and the method "Select".
  if (const size_t open = text.find('('); open != text.npos && text.ends_with(')')) {
    handler.argument = std::string(text.substr(open + 1, text.size() - open - 2));
    text = text.substr(0, open);
  }
  const size_t dot = text.rfind('.');
  handler.method = dot == text.npos ? text : text.substr(dot + 1);
  handler.target = dot == text.npos
                       ? NearestReceiver(context.holder, handler.method)
                       : ReceiverOn(context.FindObject(text.substr(0, dot)), handler.method);
  if (!handler.target) throw std::invalid_argument(fmt::format("no method \"{}\" is bound", text));
  return handler;
}

}  // namespace

void Handler::Run(const Argument& eventArgument) const {
  if (!target) return;
  Guarded(*target, [&] {
    if (call) return call();
    const Binder::Call bound = Binder::FindMethod(*target, method);
    if (!bound) throw std::invalid_argument(fmt::format("no method \"{}\" is bound", method));
    bound(std::holds_alternative<std::monostate>(argument) ? eventArgument : argument);
  });
}

void Event::Add(Component& target, std::function<void()> call) {
  handlers.push_back({.target = target, .call = std::move(call)});
}

void Event::Add(Component& target, std::string method, Argument argument) {
  handlers.push_back({target, std::move(method), std::move(argument)});
}

void Event::Remove(const Component& target) {
  std::erase_if(handlers, [&](const Handler& handler) { return handler.target == &target; });
}

void Event::Run(const Argument& argument) const {
  // Runs over a copy: a handler added meanwhile waits for the next run, and a removed one still
  // gets its turn in this one.
  for (const Handler& handler : std::vector(handlers)) handler.Run(argument);
}

void ParseField(Event& field, std::string_view text, const FieldContext& context) {
  field.Clear();
  for (const std::string_view item : SplitList(text, ';')) {
    // Skipping empty items allows a trailing ";". The split comes before parentheses are looked
    // at, so an argument cannot hold a ";".
    if (!item.empty()) field.handlers.push_back(ParseHandler(item, context));
  }
}

void CopyField(Event& to, const Event& from, const CopyMap& copies) {
  to.Clear();
  for (const Handler& handler : from.handlers) {
    // A callable may have captured objects of the original tree, which the copy map has no means
    // to redirect.
    if (handler.call) continue;
    CopyField(to.handlers.emplace_back(handler).target, handler.target, copies);
  }
}
