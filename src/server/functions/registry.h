// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Cloud functions and old-road commands.
//
// Either is a plain function that takes the Context and, if it has parameters, their record. It
// runs in one transaction. What it returns becomes the answer:
//
//   void              {"result":0,"field":[]}
//   std::vector<Row>  {"result":0,"field":[rows]}
//   any other record  that record; a "result" member of it is answered as 0
//
// Refuse(code) ends it from any depth, takes back all that it wrote, and answers
// {"result":code,"field":[]}. Any other exception also takes everything back, and fails the call.
//
//   std::vector<CoinRow> BuyCoin(Context& context, const BuyCoinParams& params) {
//     if (...) Refuse(TemplateText::NO_SEAL);
//     ...
//   }
//   REGISTER_CLOUD_FUNCTION("buy_coin", BuyCoin);
//   REGISTER_OLD_ROAD_COMMAND("promotion_code/", RedeemPromotionCode);

#include <functional>
#include <map>
#include <string>
#include <type_traits>

#include "platform/json/json.h"
#include "server/api/call_error.h"
#include "server/functions/context.h"

namespace server {

// What Refuse throws.
struct Refusal {
  int code = 0;
};

template <class Code>
[[noreturn]] void Refuse(Code code) {
  throw Refusal{static_cast<int>(code)};
}

// {"result":code,"field":rows}
json::Value Envelope(int code, json::Value rows = json::Array());

// A function in its untyped form, from its parameters to its answer.
class Function {
 public:
  template <class Answer>
  Function(Answer (*typed)(Context&))
      : run_([typed](Context& context, const json::Value&) {
          return AnswerOf([&] { return typed(context); });
        }) {}

  template <class Answer, class Params>
  Function(Answer (*typed)(Context&, const Params&))
      : run_([typed](Context& context, const json::Value& params) {
          return AnswerOf([&] { return typed(context, ReadParams<Params>(params)); });
        }) {}

  json::Value operator()(Context& context, const json::Value& params) const {
    return run_(context, params);
  }

 private:
  template <class Run>
  static json::Value AnswerOf(Run run) {
    if constexpr (std::is_void_v<decltype(run())>) {
      run();
      return Envelope(0);
    } else {
      return Success(json::ToValue(run()));
    }
  }

  static json::Value Success(json::Value returned);

  std::function<json::Value(Context&, const json::Value&)> run_;
};

// The functions of one server, by name. A test may add its own or replace one.
struct Registry {
  // Those that registered themselves. Every server starts with a copy.
  static Registry& BuiltIn();
  // Throws when the name is taken.
  static bool Add(std::map<std::string, Function>& functions, std::string name, Function function);

  std::map<std::string, Function> cloudFunctions;
  std::map<std::string, Function> oldRoadCommands;  // with their trailing slash
};

}  // namespace server

#define REGISTER_CLOUD_FUNCTION(name, function)                 \
  [[maybe_unused]] static const bool kCloudFunction##function = \
      server::Registry::Add(server::Registry::BuiltIn().cloudFunctions, name, function)

#define REGISTER_OLD_ROAD_COMMAND(name, function)                \
  [[maybe_unused]] static const bool kOldRoadCommand##function = \
      server::Registry::Add(server::Registry::BuiltIn().oldRoadCommands, name, function)
