// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <boost/asio/buffer.hpp>
#include <boost/beast/core/buffers_range.hpp>
#include <boost/beast/core/error.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/optional/optional.hpp>
#include <cstdint>
#include <string>

#include "platform/wire/http.h"

namespace server {

// The body of a request, as text. Of an oversized body only enough is kept for the server to see
// that it is too large. The rest is read and dropped, so that the sender gets to hear the refusal.
struct RequestBody {
  using value_type = std::string;
  static constexpr std::size_t kKeptBytes = wire::kMaxRequestBytes + 1;

  // The names are those that the HTTP library looks for.
  class reader {
   public:
    template <bool isRequest, class Fields>
    reader(boost::beast::http::header<isRequest, Fields>&, std::string& body) : body_(body) {}

    void init(const boost::optional<std::uint64_t>& length, boost::beast::error_code& error) {
      body_.reserve(std::min<std::uint64_t>(length.value_or(0), kKeptBytes));
      error = {};
    }

    template <class Buffers>
    std::size_t put(const Buffers& buffers, boost::beast::error_code& error) {
      for (const auto piece : boost::beast::buffers_range_ref(buffers)) {
        const std::size_t room = kKeptBytes - std::min(kKeptBytes, body_.size());
        body_.append(static_cast<const char*>(piece.data()), std::min(room, piece.size()));
      }
      error = {};
      return boost::asio::buffer_size(buffers);
    }

    void finish(boost::beast::error_code& error) { error = {}; }

   private:
    std::string& body_;
  };
};

}  // namespace server
