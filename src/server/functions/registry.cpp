// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/functions/registry.h"

namespace server {

json::Value Envelope(int code, json::Value rows) {
  return json::Object{{"result", code}, {"field", std::move(rows)}};
}

json::Value Function::Success(json::Value returned) {
  if (returned.IsArray()) return Envelope(0, std::move(returned));
  const json::Value* result = returned.Find("result");
  if (!result) return returned;
  // A code that was set but not raised must not pass for success. Below 0 it was never set.
  if (result->AsInt() > 0) Refuse(result->AsInt());
  returned["result"] = 0;
  return returned;
}

Registry& Registry::BuiltIn() {
  static Registry registry;
  return registry;
}

bool Registry::Add(std::map<std::string, Function>& functions, std::string name,
                   Function function) {
  if (functions.contains(name)) throw std::logic_error("two functions are named " + name);
  functions.emplace(std::move(name), std::move(function));
  return true;
}

}  // namespace server
