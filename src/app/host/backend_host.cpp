// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/host/backend_host.h"

#include "app/host/call_watch.h"
#include "platform/backend/backend.h"
#include "platform/backend/codec.h"
#include "platform/engine/report.h"
#include "platform/time/device_clock.h"
#include "platform/web/curl_transport.h"
#include "platform/web/in_process_transport.h"
#include "platform/web/network.h"
#include "server/server.h"

namespace {

// Connects the game to a backend, either a server in this process or one at a URL, and gives the
// driver and tests control over it. The constructor picks the transport and wraps it in a
// CallWatch, which is what the Network gets; record calls and controls use the bare transport_, so
// the watch neither counts nor holds them. A null server_ marks a server elsewhere, which changes
// how the clocks are moved and makes LocalServer throw.
std::shared_ptr<server::Server> StartServer(const BackendOptions& options) {
  return std::make_shared<server::Server>(server::ServerOptions{
      .dataFolder = options.dataFolder,
      .database = options.database,
      .contentFolder = options.contentFolder,
      .durability = server::Durability::kProcessEnd,
      // The player's own record, which the game tells the player about.
      .damagedDatabase = server::DamagedDatabase::kRestore,
      .seed = options.seed,
      .testControls = true,  // no port is open, so only this process can reach them
      .onFault = [](std::string_view where, std::string_view what) { Report(where, what); }});
}

// Turns a refusal into an exception: kUnknownCall is told as controls that were not switched on,
// and another failure by its own message.
template <class Control>
void Apply(Transport& transport, const Control& control) {
  const auto transfer = transport.Exchange(backend::Encode(control, "", wire::kControlPath));
  const std::optional<backend::Error> failure = backend::FailureOf(*transfer);
  if (!failure) return;
  const bool switchedOff = failure->code == backend::kUnknownCall;
  throw std::runtime_error(switchedOff ? "the server was started without --test-controls"
                                       : failure->message);
}

}  // namespace

BackendHost::BackendHost(const BackendOptions& options) {
  if (options.serverUrl.empty()) {
    server_ = StartServer(options);
    // The lambda holds its own share of the server, so the server lives as long as the transport,
    // even if this BackendHost goes first.
    transport_ = std::make_shared<InProcessTransport>(
        [server = server_](const wire::Request& request) { return server->Handle(request); });
  } else {
    transport_ = std::make_shared<CurlTransport>(options.serverUrl);
  }
  gameCalls_ = std::make_shared<CallWatch>(transport_);
  Network::Get().Connect(gameCalls_);
}

void BackendHost::WaitForAnswers() const {
  transport_->WaitUntilIdle();
}

bool BackendHost::AllAnswersAreIn() const {
  return !Network::Get().HasUndelivered();
}

void BackendHost::SetNetwork(bool on) const {
  Network::Get().SetReachable(on);
}

std::optional<std::string> BackendHost::ReadRecord(const std::string& key) const {
  const auto record = backend::CallAndWait(*transport_, backend::SessionTicket(),
                                           backend::calls::ReadUserData{{key}});
  if (!record->contains(key)) return std::nullopt;
  return record->at(key);
}

void BackendHost::WriteRecord(const std::string& key, const std::string& value) const {
  const auto written = backend::CallAndWait(*transport_, backend::SessionTicket(),
                                            backend::calls::WriteUserData{{{key, value}}});
  if (!written) throw std::runtime_error(written.Failure().message);
}

// With 60, a server in this process gains its 60 seconds through DeviceClock alone, and moving it
// as well would give it 120. A server elsewhere is sent its own 60.
void BackendHost::MoveBothClocks(double seconds) const {
  // A server in this process reads the device's clock.
  if (!server_) MoveServerClock(seconds);
  DeviceClock::Advance(seconds);
}

// A server in this process reads the device's clock, so it is held back by as much.
void BackendHost::MoveDeviceClock(double seconds) const {
  // With 3600, the server goes back by 3600 and then gains 3600 with the device, ending where it
  // was. If this step throws, the device's clock has not moved yet.
  if (server_) MoveServerClock(-seconds);
  DeviceClock::Advance(seconds);
}

void BackendHost::MoveServerClock(double seconds) const {
  Apply(*transport_, backend::controls::MoveClock{seconds});
}

void BackendHost::FailCall(int nth, std::string name) const {
  Apply(*transport_, backend::controls::FailCall{nth, std::move(name)});
}

void BackendHost::SetMaintenance(bool on) const {
  Apply(*transport_, backend::controls::SetMaintenance{on});
}

// Goes straight to the server's tables and sends no call, hence the need for a server in this
// process.
void BackendHost::SetTitleData(const std::string& key, const std::string& text) const {
  LocalServer().AllTables().Set(server::TableKind::kTitle, key, text);
}

server::Server& BackendHost::LocalServer() const {
  if (!server_) throw std::logic_error("the server runs in another process");
  return *server_;
}
