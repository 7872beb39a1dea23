// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web/curl_transport.h"

#include <curl/curl.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "platform/web/server_address.h"

namespace {

// Runs queued transfers over libcurl on two worker threads, one for posts and one for everything
// else. Start picks the lane, the lane's thread takes transfers from the front of its queue, and a
// fresh CurlExchange performs each and marks it finished. A lane's mutex guards its queue; the
// stop and abandon flags are atomics, since an exchange reads them without that lock.
constexpr long kConnectSeconds = 10;
constexpr long kSilenceSeconds = 30;
constexpr std::size_t kMaxResponseBytes = 256 << 20;
constexpr auto kLastPostsGrace = std::chrono::seconds(3);

// One HTTP exchange, on a connection of its own: a post is then never repeated behind our back.
class CurlExchange {
 public:
  CurlExchange(Transfer& transfer, const std::atomic<bool>& stopping)
      : transfer_(transfer), stopping_(stopping) {}

  void Perform(const std::string& origin) {
    if (IsUnwanted()) return transfer_.Fail("abandoned");
    Set(CURLOPT_URL, (origin + transfer_.request.target).c_str());
    SetLimits();
    SetRequest();
    SetCallbacks();
    const CURLcode code = curl_easy_perform(curl_.get());
    if (code != CURLE_OK) return transfer_.Fail(curl_easy_strerror(code));
    ReadStatus();
    // Set last, because other threads may read the response as soon as they see it.
    transfer_.finished = true;
  }

 private:
  template <class T>
  void Set(CURLoption option, T value) {
    curl_easy_setopt(curl_.get(), option, value);
  }

  bool IsUnwanted() const { return stopping_ || transfer_.abandoned; }

  void SetLimits() {
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_PATH_AS_IS, 1L);
    Set(CURLOPT_PROXY, "");
    Set(CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    // Together these two end a transfer that stays below 1 byte a second for 30 seconds. The total
    // time has no limit, so a slow but steady download goes on.
    Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    Set(CURLOPT_LOW_SPEED_TIME, kSilenceSeconds);
  }

  void AddHeader(const std::string& line) {
    headers_.reset(curl_slist_append(headers_.release(), line.c_str()));
  }

  void SetRequest() {
    const wire::Request& request = transfer_.request;
    AddHeader("Connection: close");
    // A name with nothing after the colon makes libcurl leave that header out, here the one that
    // can make a large post wait for a 100 Continue.
    AddHeader("Expect:");
    for (const auto& [name, value] : request.headers) {
      const std::string line = name + ": " + value;
      // A line break in a value would begin another header, so such a line is left out.
      if (line.find_first_of("\r\n") == line.npos) AddHeader(line);
    }
    Set(CURLOPT_HTTPHEADER, headers_.get());
    if (request.method != wire::Method::kPost) return;
    Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    // libcurl keeps this pointer without copying; the body belongs to the transfer, which outlasts
    // the exchange. The size is given apart because the body may hold zero bytes.
    Set(CURLOPT_POSTFIELDS, request.body.data());
  }

  void SetCallbacks() {
    Set(CURLOPT_WRITEFUNCTION, OnData);
    Set(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_XFERINFOFUNCTION, OnProgress);
    Set(CURLOPT_XFERINFODATA, this);
    Set(CURLOPT_NOPROGRESS, 0L);
  }

  void ReadStatus() {
    long status = 0;
    const char* contentType = nullptr;
    curl_easy_getinfo(curl_.get(), CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(curl_.get(), CURLINFO_CONTENT_TYPE, &contentType);
    transfer_.response.status = static_cast<int>(status);
    transfer_.response.contentType = contentType ? contentType : "";
  }

  static std::size_t OnData(char* data, std::size_t, std::size_t size, void* self) {
    std::string& body = static_cast<CurlExchange*>(self)->transfer_.response.body;
    // Taking less than was offered makes libcurl stop with a write error, and Perform then fails
    // the transfer.
    if (body.size() + size > kMaxResponseBytes) return 0;
    body.append(data, size);
    return size;
  }

  static int OnProgress(void* self, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
    const auto& exchange = *static_cast<CurlExchange*>(self);
    if (total > 0) exchange.transfer_.progress = static_cast<float>(received) / total;
    return exchange.IsUnwanted();
  }

  Transfer& transfer_;
  const std::atomic<bool>& stopping_;
  // Declared before curl_, so that the list is freed after the handle that uses it.
  std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers_{nullptr, curl_slist_free_all};
  std::unique_ptr<CURL, void (*)(CURL*)> curl_{curl_easy_init(), curl_easy_cleanup};
};

}  // namespace

// A thread that performs its transfers one after another.
class CurlTransport::Lane {
 public:
  explicit Lane(std::string origin) : origin_(std::move(origin)), thread_([this] { Work(); }) {}

  ~Lane() {
    {
      const std::lock_guard lock(mutex_);
      // Set under the lock, or the worker could miss the wake-up between testing its condition and
      // falling asleep.
      stopping_ = true;
    }
    changed_.notify_all();
    // The transfer under way stops at its next progress callback, and those still queued fail as
    // abandoned before the thread ends.
    thread_.join();
  }

  void Add(std::shared_ptr<Transfer> transfer) {
    const std::lock_guard lock(mutex_);
    queue_.push_back(std::move(transfer));
    changed_.notify_all();
  }

  void WaitUntilIdle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return queue_.empty(); });
  }

  void WaitUntilIdle(std::chrono::seconds limit) {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, limit, [this] { return queue_.empty(); });
  }

 private:
  void Work() {
    std::unique_lock lock(mutex_);
    while (true) {
      changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (queue_.empty()) return;
      const std::shared_ptr<Transfer> transfer = queue_.front();
      lock.unlock();
      CurlExchange(*transfer, stopping_).Perform(origin_);
      lock.lock();
      // Removed only now, so that an empty queue also means nothing is under way, which
      // WaitUntilIdle relies on.
      queue_.pop_front();
      changed_.notify_all();
    }
  }

  const std::string origin_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::shared_ptr<Transfer>> queue_;  // the first is the one under way
  std::atomic<bool> stopping_ = false;
  // Declared last, because the thread starts at once and uses the members above.
  std::thread thread_;
};

CurlTransport::CurlTransport(std::string serverUrl) {
  CheckServerAddress(serverUrl);
  static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
  if (started != CURLE_OK) throw std::runtime_error(curl_easy_strerror(started));
  // A target from OwnTarget begins with a slash, so a base ending in one would double it: /api/
  // and /call would give /api//call.
  if (serverUrl.ends_with('/')) serverUrl.pop_back();
  posts_ = std::make_unique<Lane>(serverUrl);
  downloads_ = std::make_unique<Lane>(serverUrl);
}

CurlTransport::~CurlTransport() {
  posts_->WaitUntilIdle(kLastPostsGrace);
}

void CurlTransport::Start(std::shared_ptr<Transfer> transfer) {
  Lane& lane = transfer->request.method == wire::Method::kPost ? *posts_ : *downloads_;
  lane.Add(std::move(transfer));
}

void CurlTransport::WaitUntilIdle() {
  posts_->WaitUntilIdle();
  downloads_->WaitUntilIdle();
}
