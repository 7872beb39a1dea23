// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/recording_relay.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace {

// Accepts loopback connections on a background thread, opens an upstream connection for the one in
// hand and copies bytes both ways, keeping the two directions as one Exchange. Relay runs inside
// the accept loop, so a second connection waits in the backlog until the first is done. The mutex
// guards the finished exchanges, which the thread appends and Exchanges() copies out.
constexpr int kBacklog = 16;
constexpr std::size_t kChunk = 1 << 16;

sockaddr_in Loopback(int port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

int Listen() {
  const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  // Port 0 lets the kernel pick a free port; PortOf reads it back for the URL.
  sockaddr_in address = Loopback(0);
  if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      listen(listener, kBacklog) != 0) {
    throw std::runtime_error("the relay cannot listen");
  }
  return listener;
}

int PortOf(int socket) {
  sockaddr_in address{};
  socklen_t size = sizeof address;
  getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
  return ntohs(address.sin_port);
}

int Connect(int port) {
  const int upstream = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const sockaddr_in address = Loopback(port);
  if (connect(upstream, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    close(upstream);
    return -1;
  }
  return upstream;
}

// Moves what has arrived from one side to the other. False at the end of that side's stream.
bool Pass(int from, int to, std::string& kept) {
  char buffer[kChunk];
  const ssize_t size = read(from, buffer, sizeof buffer);
  // Zero is the end of the stream and a negative size is an error; both end this direction.
  if (size <= 0) return false;
  // Kept before it is forwarded, so the record holds these bytes even if the write fails.
  kept.append(buffer, static_cast<std::size_t>(size));
  // A socket may take fewer bytes than offered, so the rest is written again from where it
  // stopped.
  for (ssize_t sent = 0; sent < size;) {
    const ssize_t written = write(to, buffer + sent, static_cast<std::size_t>(size - sent));
    if (written <= 0) return false;
    sent += written;
  }
  return true;
}

}  // namespace

RecordingRelay::RecordingRelay(const std::string& upstreamUrl)
    : listener_(Listen()),
      upstreamPort_(std::stoi(upstreamUrl.substr(upstreamUrl.rfind(':') + 1))),
      url_("http://127.0.0.1:" + std::to_string(PortOf(listener_))),
      acceptor_([this] { Accept(); }) {}

// The shutdown makes the blocked accept4 fail, which ends the loop. The join comes before the
// close, so the thread never uses a closed descriptor.
RecordingRelay::~RecordingRelay() {
  shutdown(listener_, SHUT_RDWR);
  acceptor_.join();
  close(listener_);
}

std::vector<RecordingRelay::Exchange> RecordingRelay::Exchanges() const {
  const std::lock_guard lock(mutex_);
  return exchanges_;
}

// The game sends one exchange at a time, so one is relayed at a time.
void RecordingRelay::Accept() {
  while (true) {
    const int client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) return;
    Relay(client);
    close(client);
  }
}

void RecordingRelay::Relay(int client) {
  const int upstream = Connect(upstreamPort_);
  if (upstream < 0) return;
  Exchange exchange;
  pollfd sides[] = {{client, POLLIN, 0}, {upstream, POLLIN, 0}};
  while (poll(sides, 2, -1) > 0) {
    if (sides[0].revents && !Pass(client, upstream, exchange.request)) {
      // The client has finished sending: pass that on, but go on reading the answer. A negative fd
      // makes poll skip this entry.
      shutdown(upstream, SHUT_WR);
      sides[0].fd = -1;
    }
    if (sides[1].revents && !Pass(upstream, client, exchange.response)) break;
  }
  close(upstream);
  const std::lock_guard lock(mutex_);
  exchanges_.push_back(std::move(exchange));
}
