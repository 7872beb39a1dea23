// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "network/client/network_processer.h"

// The lobby refreshes itself in the background, so its requests show no loading view.
template <class Res, class Req>
backend::Call<Res> RequestQuietly(std::string_view apiCommand, NetworkProcesser::Rule<Req> rule) {
  return NetworkProcesser::Request<Res>(apiCommand, Req{}, rule, {.showLoading = false});
}
