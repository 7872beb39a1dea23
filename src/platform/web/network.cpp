// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web/network.h"

#include "platform/engine/engine.h"
#include "platform/engine/game_time.h"
#include "platform/engine/report.h"
#include "platform/engine/system.h"

namespace {

// Queues each request with its receiver and hands the answers out from a system in the kAnswers
// phase. Send records the request and starts it, the transport marks the transfer finished, and
// Deliver calls the receivers of those that are due. A request refused by Start takes the same
// path, so its receiver also hears on a later frame.
void DeliverNetworkAnswers() {
  Network::Get().Deliver();
}

REGISTER_SYSTEM(Phase::kAnswers, DeliverNetworkAnswers);

}  // namespace

Network& Network::Get() {
  return PerRun<Network>();
}

std::shared_ptr<Transfer> Network::Send(wire::Request request, Receiver receiver) {
  const auto transfer = std::make_shared<Transfer>();
  transfer->request = std::move(request);
  pending_.push_back({transfer, std::move(receiver), Time::Frame()});
  Start(transfer);
  return transfer;
}

void Network::Start(const std::shared_ptr<Transfer>& transfer) {
  if (!reachable_ || !transport_) return transfer->Fail("the network cannot be reached");
  if (transfer->request.target.empty())
    return transfer->Fail("not an address of the game's server");
  if (onSend) onSend(transfer->request);
  transport_->Start(transfer);
}

std::vector<Network::Pending> Network::TakeDue() {
  std::vector<Pending> due;
  bool earlierPostWaits = false;
  for (Pending& pending : std::exchange(pending_, {})) {
    const bool isPost = pending.transfer->request.method == wire::Method::kPost;
    const bool ready = pending.transfer->finished && pending.frame < Time::Frame();
    // A finished post still waits behind an earlier one that does: with post A unfinished and post
    // B and download C ready, only C is due.
    const bool waits = !ready || (isPost && earlierPostWaits);
    if (isPost && waits) earlierPostWaits = true;
    (waits ? pending_ : due).push_back(std::move(pending));
  }
  return due;
}

void Network::Deliver() {
  for (const Pending& pending : TakeDue()) {
    if (pending.transfer->abandoned) continue;
    Guarded(pending.transfer->request.target, [&] { pending.receiver(*pending.transfer); });
  }
}
