// SPDX-License-Identifier: GPL-3.0-or-later
#include "network/client/ak_connection.h"

#include "network/client/ak_request.h"
#include "network/client/network_setting.h"
#include "platform/engine/game_time.h"
#include "platform/text/strings.h"

// Sends one web request built from the stored body, reports its progress every frame until it is
// done or out of time, then hands it to the subscribers and, if one is set, to a receiving object.
// AwaitAnswer has to start before Deliver, which reads the request without checking that it
// exists. With neither body set, the request is a GET.
void AKConnection::SetPostForm(wire::Form form) {
  postForm_ = std::move(form);
  postBytes_.reset();
}

void AKConnection::SetPostBytes(std::string bytes) {
  postBytes_ = std::move(bytes);
  postForm_.reset();
}

void AKConnection::AddHeader(const std::string& name, std::string value) {
  // Lower-case keys make Content-Type and content-type one entry, where the later value wins.
  header_[ToLower(name)] = std::move(value);
}

void AKConnection::AddHeader(const wire::Headers& headers) {
  for (const auto& [name, value] : headers) AddHeader(name, value);
}

void AKConnection::SetHeader(wire::Headers headers) {
  header_.clear();
  AddHeader(headers);
}

void AKConnection::SetResponse(Ref<SceneObject> target, std::string functionName) {
  responseObject_ = std::move(target);
  responseFunction_ = std::move(functionName);
}

ConnectionRoad& AKConnection::Road() const {
  return AKRequest::Road();
}

WebRequest AKConnection::StartRequest() const {
  if (postForm_) return WebRequest::Post(Url, *postForm_);
  // Only a bytes body takes the stored headers along.
  if (postBytes_) return WebRequest::PostBytes(Url, *postBytes_, header_);
  return WebRequest::Get(Url);
}

Task AKConnection::AwaitAnswer() {
  const double start = Time::RealNow();
  request_ = StartRequest();
  while (!request_->IsDone() && !NetworkSetting::Instance()->IsTimedOut(start)) {
    for (const auto& subscriber : OnProgress) subscriber(request_->Progress());
    co_await NextFrame();
  }
}

void AKConnection::Deliver() {
  for (const auto& subscriber : OnResponse) subscriber(*request_);
  if (responseObject_) responseObject_->SendMessage(responseFunction_, request_->Body());
}

void AKConnection::OnDestroy() {
  // A time-out ends the wait but not the request, so a transfer may still be running here.
  if (request_ && !request_->IsDone()) request_->Abort();
}
