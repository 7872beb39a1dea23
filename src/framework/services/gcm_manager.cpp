// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/services/gcm_manager.h"

#include "framework/core/cds.h"
#include "framework/services/game_notification_manager.h"
#include "framework/services/rule_book.h"
#include "network/client/network_processer.h"
#include "network/records/account_records.h"
#include "platform/engine/binder.h"
#include "platform/engine/clog.h"

namespace {

using Status = device::PushOutcome::Status;

constexpr char kTopic[] = "topic/test";
constexpr char kFileName[] = "GCM";
constexpr char kTokenKey[] = "push_token";

// Makes a callback that logs how the named operation ended. It keeps its own copy of the name,
// since it runs after the caller has returned. Only a failure has an error text to add.
device::PushMessaging::Completion LogTaskCompletion(std::string operation) {
  return [operation](const device::PushOutcome& outcome) {
    if (outcome.status == Status::kCompleted) CLog::Log(operation + " completed");
    if (outcome.status == Status::kCancelled) CLog::Log(operation + " canceled.");
    if (outcome.status != Status::kFailed) return;
    CLog::Log(operation + " encounted an error.");
    CLog::Log("Error." + outcome.error);
  };
}

}  // namespace

void GCMManager::OnAwake() {
  Owner().KeepAcrossScenes();
}

// The client is set up only after the dependency check has succeeded. Otherwise the handlers are
// not set and messagingStart_ stays false.
void GCMManager::Start() {
  device::PushMessaging::Get().CheckDependencies(
      WhileAlive([this](const device::PushOutcome& outcome) {
        if (outcome.status == Status::kCompleted) return InitializeMessaging();
        CLog::Error("The push client cannot start: " + outcome.error);
      }));
}

void GCMManager::InitializeMessaging() {
  device::PushMessaging& client = device::PushMessaging::Get();
  // The handlers are in place before anything is requested, so that a token or message that comes
  // early is not missed.
  client.onMessage = WhileAlive(&GCMManager::OnMessageReceived);
  client.onToken = WhileAlive(&GCMManager::OnTokenReceived);
  client.Subscribe(kTopic, LogTaskCompletion("SubscribeAsync"));
  CLog::Log("Messaging is initialised");
  client.RequestPermission(LogTaskCompletion("RequestPermissionAsync"));
  messagingStart_ = true;
  // DisableMessaging may have run while the check was under way, and then no token is requested
  // here.
  if (enabled_) client.RequestToken();
}

// The record and the client's token can come in either order. If the token came first, it is
// compared here. A player without a stored token differs from any token, so the first one is
// registered too.
void GCMManager::Init(const backend::TextMap& user_data) {
  const auto stored = user_data.find(kTokenKey);
  pushToken_ = stored == user_data.end() ? std::nullopt : std::optional(stored->second);
  if (registrationId_ && registrationId_ != pushToken_) RequestGcmIdRegist();
}

// The token itself stays out of the log.
void GCMManager::OnTokenReceived(const std::string& token) {
  CLog::Log("Received Registration Token: ");
  registrationId_ = token;
  // Before sign-in there is no stored token to compare with, so the new one is only kept and Init
  // compares it later. With "a" stored and "b" received, "b" is registered.
  if (pushToken_ && pushToken_ != token) RequestGcmIdRegist();
}

// Shows the message as a local notification at once. One without a notification part is only
// logged.
void GCMManager::OnMessageReceived(const device::PushMessage& message) {
  CLog::Log("Received a new message from: " + message.from);
  if (!message.notification) return;
  GameNotificationManager::Instance().SendNotification(message.notification->title,
                                                       message.notification->body);
}

// Needs registrationId_ to be set, which both callers make sure of.
void GCMManager::RequestGcmIdRegist() {
  APIGcmIdRegistReq request;
  request.gcm_id = *registrationId_;
  RuleBook::SendProcess(APICommand::GCM_ID_REGIST, request,
                        Callback(&GCMManager::ResponsGcmIdRegist), false);
}

// The token is written to the device only once the server has accepted it, so a refused one leaves
// the file as it was.
void GCMManager::ResponsGcmIdRegist(const Answer& answer) {
  if (NetworkProcesser::RecvProcess<APIGcmIdRegistRes>(answer).IsError()) return;
  CDS file(kFileName);
  file.AddData(kTokenKey, *registrationId_);
  file.Save();
}

void GCMManager::RequestProjectNumber() {
  RuleBook::SendProcess(APICommand::GCM_PROJECT_NUMBER, APIGcmProjectNumberReq{},
                        Callback(&GCMManager::ResponsGcmProjectNumber), false);
}

// On an error the earlier number stays. Otherwise the first entry of the answer is taken.
void GCMManager::ResponsGcmProjectNumber(const Answer& answer) {
  const auto response = NetworkProcesser::RecvProcess<APIGcmProjectNumberRes>(answer);
  if (!response.IsError()) projectNumber_ = response.field.at(0).project_number;
}

// The flag is kept as well as acted on, because InitializeMessaging reads it if the client starts
// later.
void GCMManager::EnableMessaging() {
  enabled_ = true;
  device::PushMessaging::Get().RequestToken(LogTaskCompletion("GetTokenAsync"));
}

void GCMManager::DisableMessaging() {
  enabled_ = false;
  device::PushMessaging::Get().DeleteToken(LogTaskCompletion("DeleteTokenAsync"));
}

REGISTER_COMPONENT(GCMManager);
REGISTER_COMPONENT(APNManager);
