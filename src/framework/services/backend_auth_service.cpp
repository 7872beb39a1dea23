// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/services/backend_auth_service.h"

#include "platform/device/device_info.h"
#include "platform/device/identity.h"
#include "platform/engine/clog.h"
#include "platform/engine/engine.h"

// Signs in with the id of this device and keeps the outcome for the rest of the game. A successful
// answer fills the three stored ids, then goes to the caller's callback or, without one, to the
// matching event. A failure leaves the ids of an earlier success in place and is logged after it
// has been told.
BackendAuthService& BackendAuthService::Instance() {
  return PerRun<BackendAuthService>();
}

backend::Call<backend::Session> BackendAuthService::SilentlyAuthenticate(SignInCallback callback) {
  const std::string deviceId = device::SignInId();
  const auto call = backend::SignIn({.device_id = deviceId,
                                     .device_model = device::Model(),
                                     .os = device::OperatingSystem(),
                                     .create_account = true,
                                     .with_user_data = InfoRequestParams.GetUserData});
  return call.Then([this, deviceId, callback](const backend::Result<backend::Session>& session) {
    // The ids are stored before anyone is told, so a callback or event can already read them from
    // here.
    if (session) {
      _backendId = session->player_id;
      _sessionTicket = session->ticket;
      _deviceId = deviceId;
    }
    callback ? callback(session) : RaiseEvents(session);
    if (!session) CLog::Error(session.Failure().message);
  });
}

void BackendAuthService::RaiseEvents(const backend::Result<backend::Session>& session) const {
  if (session && OnLoginSuccess) OnLoginSuccess(*session);
  if (!session && OnBackendError) OnBackendError(session.Failure());
}
