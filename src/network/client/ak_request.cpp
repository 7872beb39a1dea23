// SPDX-License-Identifier: GPL-3.0-or-later
#include "network/client/ak_request.h"

#include "network/client/network_setting.h"
#include "platform/engine/clog.h"
#include "platform/text/encoding.h"
#include "platform/time/device_clock.h"

namespace {

// Turns a command and its parameters into a connection attached to the old road's object. Members
// given as an object or as pairs are printed as JSON text and end in the overload for bytes, while
// a form has its own. CreateParams builds such a form separately, so a caller runs it first and
// passes on the result.
struct OldRoad : ConnectionRoad {};

void AddEntry(wire::Form& form, const std::string& name, const json::Value& value) {
  // A null leaves its name out of the form altogether.
  if (value.IsNull()) return;
  if (!value.IsString() && !value.IsNumber()) {
    // A boolean, an object or a nested list is logged and skipped; the other entries still go in.
    return CLog::Error("AKConnection Create Failed - Unknown type");
  }
  // Text is taken bare, since printing it as JSON would add quotes. The number 5 becomes the text
  // 5 and then NQ== in Base64.
  const std::string text = value.IsString() ? value.AsString() : json::Print(value);
  form.emplace_back(AKRequest::Base64Encode(name), AKRequest::Base64Encode(text));
}

AKConnection& NewConnection(std::string url) {
  AKConnection& connection = *AKRequest::Road().Object().Add<AKConnection>();
  connection.Url = std::move(url);
  return connection;
}

json::Object MembersOf(const json::Array& pairs) {
  // An even size also keeps pairs[index + 1] in range below.
  if (pairs.size() % 2 != 0) throw std::invalid_argument("a request's last name has no value");
  json::Value members = json::Object();
  for (std::size_t index = 0; index < pairs.size(); index += 2) {
    if (!pairs[index].IsString()) throw std::invalid_argument("a request's name is not text");
    members[pairs[index].AsString()] = pairs[index + 1];
  }
  return std::move(members.AsObject());
}

}  // namespace

std::string AKRequest::Base64Encode(std::string_view text) {
  return EncodeBase64(text);
}

ConnectionRoad& AKRequest::Road() {
  return PerRun<OldRoad>();
}

std::string AKRequest::UrlOf(std::string_view command) {
  return NetworkSetting::Data().appUrl_ + std::string(command);
}

wire::Form AKRequest::CreateParams(const json::Value& record) {
  wire::Form form;
  for (const auto& [name, value] : record.AsObject()) {
    if (!value.IsArray()) {
      AddEntry(form, name, value);
      continue;
    }
    // The brackets join the name before it is encoded. A list of 4 and 5 gives two entries with
    // the same name, and an empty list gives none.
    for (const json::Value& element : value.AsArray()) AddEntry(form, name + "[]", element);
  }
  return form;
}

AKConnection& AKRequest::Create(std::string_view command, wire::Form form) {
  AKConnection& connection = NewConnection(UrlOf(command));
  connection.SetPostForm(std::move(form));
  return connection;
}

AKConnection& AKRequest::Create(std::string_view command, const json::Object& members) {
  // The printed text is a string, which selects the overload for bytes.
  return Create(command, json::Print(members));
}

AKConnection& AKRequest::Create(std::string_view command, const json::Array& pairs) {
  return Create(command, MembersOf(pairs));
}

AKConnection& AKRequest::Create(std::string_view command, std::string bytes,
                                const wire::Headers& headers) {
  // The time is joined with an ampersand, so the address and command must already have opened the
  // query.
  AKConnection& connection =
      NewConnection(fmt::format("{}&time={}", UrlOf(command), DeviceClock::Now().Ticks()));
  connection.SetPostBytes(std::move(bytes));
  connection.AddHeader(headers);
  return connection;
}
