// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "network/client/connection.h"
#include "platform/web/web_request.h"

// A request to the game's own server: a form, raw bytes, or else a GET.
class AKConnection : public Connection {
 public:
  // Each body takes the place of the other.
  void SetPostForm(wire::Form form);
  void SetPostBytes(std::string bytes);
  void AddHeader(const std::string& name, std::string value);
  void AddHeader(const wire::Headers& headers);
  void SetHeader(wire::Headers headers);
  // Also sends the answer's body to that object as a message.
  void SetResponse(Ref<SceneObject> target, std::string functionName);

  std::string Url;
  // After a time-out the request is not done.
  std::vector<std::function<void(const WebRequest&)>> OnResponse;
  std::vector<std::function<void(float)>> OnProgress;

 private:
  ConnectionRoad& Road() const override;
  Task AwaitAnswer() override;
  void Deliver() override;
  void OnDestroy() override;
  WebRequest StartRequest() const;

  std::optional<wire::Form> postForm_;
  std::optional<std::string> postBytes_;
  wire::Headers header_;
  Ref<SceneObject> responseObject_;
  std::string responseFunction_;
  std::optional<WebRequest> request_;
};
