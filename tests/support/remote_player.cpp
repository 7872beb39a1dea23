// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/remote_player.h"

#include "platform/text/encoding.h"

// Sends one player's calls to a server over a single transport, in two ways that share the ticket.
// Execute hands it to the backend client with a named function, while Post builds a form around it
// and returns the decoded body for the caller to parse.
backend::Result<backend::FunctionResult> RemotePlayer::Execute(const char* name,
                                                               std::string params) {
  return backend::CallAndWait(transport_, ticket_,
                              backend::calls::ExecuteFunction{name, std::move(params)});
}

std::string RemotePlayer::Post(const std::string& command, const wire::Form& fields) {
  // The token goes first, and field names are encoded as well as values.
  wire::Form form = {{EncodeBase64("token"), EncodeBase64(ticket_)}};
  for (const auto& [name, value] : fields)
    form.emplace_back(EncodeBase64(name), EncodeBase64(value));
  const auto transfer = transport_.Exchange({.method = wire::Method::kPost,
                                             .target = std::string(wire::kCommandPath) + command,
                                             .body = wire::EncodeForm(form)});
  return DecodeBase64(transfer->response.body).value();
}
