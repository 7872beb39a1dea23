// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A backend call is sent at once and answered on a later frame. Its handle can be used in any of
// three ways:
//
//   const auto record = co_await backend::ReadUserData({"coin"});   // wait for it
//   if (!record) ...
//   backend::ReadServerTime().Then(Callback(&Panel::OnTime));       // be called back
//   backend::WriteUserData({{"coin", "0"}});                        // or let it go

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/backend/result.h"
#include "platform/engine/task.h"

namespace backend {

// The handle of one call. Copies share it, and dropping them all does not take the call back.
template <class T>
class Call {
 public:
  using Handler = std::function<void(const Result<T>&)>;

  bool IsDone() const { return state_->result.has_value(); }
  // Throws until the call is done.
  const Result<T>& Outcome() const { return state_->result.value(); }

  // The handler runs once, on success and on failure; at once when the call is already done.
  Call Then(Handler handler) const {
    if (IsDone()) {
      handler(Outcome());
    } else {
      state_->handlers.push_back(std::move(handler));
    }
    return *this;
  }

  void Complete(Result<T> result) const {
    state_->result = std::move(result);
    for (const Handler& handler : std::exchange(state_->handlers, {})) handler(Outcome());
  }

  auto operator co_await() const {
    struct Awaiter : Wait {
      Result<T> await_resume() const { return call.Outcome(); }
      Call call;
    };
    return Awaiter{WaitUntil([call = *this] { return call.IsDone(); }), *this};
  }

 private:
  struct State {
    std::optional<Result<T>> result;
    std::vector<Handler> handlers;
  };

  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace backend
