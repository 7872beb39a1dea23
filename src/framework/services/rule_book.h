// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <any>
#include <map>
#include <stdexcept>

#include "network/client/network_processer.h"

// The rules of the commands that the framework's own managers send (the server time, stamina,
// upgrade tables, event logs, push registration). The rules live in the layer above, which adds
// them here when the program starts (rules/framework_rules.cpp); a command without its rule is an
// error that names it.
class RuleBook {
 public:
  template <class Req>
  using Rule = NetworkProcesser::Rule<Req>;

  template <class Req>
  static void Add(std::string_view apiCommand, Rule<Req> rule) {
    Rules().insert_or_assign(std::string(apiCommand), rule);
  }

  static bool Has(std::string_view apiCommand) { return Rules().contains(apiCommand); }

  template <class Req>
  static Rule<Req> Find(std::string_view apiCommand) {
    const auto found = Rules().find(apiCommand);
    const auto* rule = found == Rules().end() ? nullptr : std::any_cast<Rule<Req>>(&found->second);
    if (!rule) throw std::logic_error("No rule has been added for " + std::string(apiCommand));
    return *rule;
  }

  // NetworkProcesser::SendProcess on the backend road, with the command's rule from this book.
  template <class Req>
  static void SendProcess(std::string_view apiCommand, Req param, AnswerHandler handler,
                          bool bShowLoading) {
    NetworkProcesser::SendProcess(apiCommand, std::move(param), std::move(handler),
                                  Find<Req>(apiCommand), bShowLoading);
  }

 private:
  static std::map<std::string, std::any, std::less<>>& Rules() {
    static std::map<std::string, std::any, std::less<>> rules;
    return rules;
  }
};
