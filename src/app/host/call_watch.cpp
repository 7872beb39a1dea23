// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/host/call_watch.h"

#include "platform/wire/http.h"

namespace {

// What the server counts a post by: the name below the path of calls or of commands.
std::optional<std::string> CallName(const wire::Request& request) {
  if (request.method != wire::Method::kPost) return std::nullopt;
  // The query is cut off before unescaping, so an escaped question mark stays part of the path.
  const auto path = wire::Unescape(request.target.substr(0, request.target.find('?')));
  if (!path) return std::nullopt;
  for (const std::string_view folder : {wire::kCallPath, wire::kCommandPath}) {
    if (path->starts_with(folder)) return path->substr(folder.size());
  }
  return std::nullopt;
}

}  // namespace

void CallWatch::Start(std::shared_ptr<Transfer> transfer) {
  const std::optional<std::string> name = CallName(transfer->request);
  if (!name) return inner_->Start(std::move(transfer));
  // A held call returns before it is counted, so sent_ stops growing and later named calls are
  // held too.
  if (holdFrom_ && sent_.size() >= *holdFrom_) return;

  sent_.push_back(*name);
  std::vector<Hook> due;
  std::erase_if(waiting_, [&](Waiting& each) {
    // A call of another name leaves the count alone. With nth 2, the first match lowers it to 1
    // and the second to 0, which makes the hook due.
    if ((!each.name.empty() && each.name != *name) || --each.nth > 0) return false;
    due.push_back(std::move(each.hook));
    return true;
  });
  for (const Hook& hook : due) hook(*name);  // a hook may wait for a later call
  inner_->Start(std::move(transfer));
}

void CallWatch::BeforeCall(int nth, std::string name, Hook hook) {
  if (nth < 1) throw std::invalid_argument("the count of calls starts at 1");
  waiting_.push_back({nth, std::move(name), std::move(hook)});
}

void CallWatch::HoldAfter(int nth) {
  if (nth < 1) throw std::invalid_argument("the count of calls starts at 1");
  // After 3 sent calls, HoldAfter(2) gives 5: the fourth and fifth pass and the sixth is held.
  holdFrom_ = sent_.size() + nth;
}
