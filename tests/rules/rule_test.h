// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "network/client/backend_connection.h"
#include "network/client/reply.h"
#include "network/records/player_records.h"
#include "platform/wire/http.h"
#include "rules/player/player_function.h"
#include "rules/rule_frame.h"
#include "support/backend_test.h"

// Runs rules through the bridge against the real server, with small tables of units, experience and
// items. The device is signed in to an account that has no player yet.
class NewDeviceTest : public BackendTest {
 protected:
  template <class Request>
  using Rule = RuleTask (*)(Request, BackendService&);

  NewDeviceTest();

  // The answer as a screen reads it, once all that the rule set off has arrived.
  template <class Response, class Request>
  Response Ask(Rule<Request> rule, std::type_identity_t<Request> request = {}) {
    return GetResponse<Response>(
        Run([=](BackendService& service) { return rule(request, service); }));
  }
  template <class Request>
  int Code(Rule<Request> rule, std::type_identity_t<Request> request = {}) {
    return Ask<APIResponse>(rule, request).result;
  }
  // The rows as JSON text with ' for ", or the code when it is not 0.
  template <class Request>
  std::string Rows(Rule<Request> rule, std::type_identity_t<Request> request = {}) {
    const auto answer = Ask<RowsResponse<json::Value>>(rule, request);
    return answer.IsError() ? std::to_string(answer.result) : Plain(json::Write(answer.field));
  }

  // These too use ' for ".
  void SetTable(const std::string& key, const std::string& text);
  void Set(const UserData& values);
  std::string Get(const std::string& key);
  static std::string Plain(const std::string& jsonText);

  UserData WholeRecord();
  void FailNext(std::string_view call, int nth = 1);
  void MoveTo(DateTime utc);
  std::vector<std::size_t> KeysPerWrite() const;

  // What left the device during the last rule.
  std::vector<backend::calls::WriteUserData> writes_;
  std::vector<backend::calls::ExecuteFunction> functionCalls_;
  std::vector<std::string> eventLogs_;  // the name, a blank and the body

 private:
  std::optional<BackendResult> Run(BoundRule rule);
  void Note(const wire::Request& request);
};

// The same with a player who has just registered.
class RuleTest : public NewDeviceTest {
 protected:
  RuleTest();
};
