// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "network/client/reply.h"
#include "platform/backend/codec.h"
#include "platform/json/json.h"
#include "platform/web/curl_transport.h"
#include "platform/wire/http.h"

// A player's game over HTTP, on a connection of its own, as a server in another process sees it.
class RemotePlayer {
 public:
  RemotePlayer(const std::string& url, std::string ticket)
      : transport_(url), ticket_(std::move(ticket)) {}

  // Runs a server function and reads its answer, whatever its code; a call that fails reads as a
  // lost connection.
  template <class Response, class Params = json::Object>
  Response Run(const char* name, const Params& params = {}) {
    if constexpr (std::is_same_v<Params, json::Object>) {
      return GetResponse<Response>(Execute(name, json::Print(json::Value(params))));
    } else {
      return GetResponse<Response>(Execute(name, json::Write(params)));
    }
  }

  // The same, expecting the code.
  template <class Response, class Params = json::Object>
  Response Function(const char* name, const Params& params = {}, int code = 0) {
    Response read = Run<Response>(name, params);
    EXPECT_EQ(read.result, code) << name;
    return read;
  }

  // Posts a command of the old road, with the ticket as its token, and expects code 0.
  template <class Response>
  Response Form(const std::string& command, const wire::Form& fields) {
    Response read = json::Read<Response>(Post(command, fields));
    EXPECT_EQ(read.result, 0) << command;
    return read;
  }

 private:
  backend::Result<backend::FunctionResult> Execute(const char* name, std::string params);
  std::string Post(const std::string& command, const wire::Form& fields);

  CurlTransport transport_;
  std::string ticket_;
};
