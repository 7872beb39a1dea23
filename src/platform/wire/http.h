// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What travels between the game and its server, whichever transport carries it.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace wire {

// How tables and settings name the program's own server (ProgramNames). The transport knows where
// it really is.
const std::string& OwnOrigin();

// What the server answers below each of these paths.
inline constexpr std::string_view kCallPath = "/api/";
inline constexpr std::string_view kCommandPath = "/app/";
inline constexpr std::string_view kArchivePath =
    "/AssetBundle/android/Assets/ABResource/Resources/";
inline constexpr std::string_view kWebPath = "/web/";
inline constexpr std::string_view kControlPath = "/test/";
// 200 while the server can answer calls, 503 otherwise.
inline constexpr std::string_view kHealthPath = "/health";

// The game's largest request, a write of its unit box, has about 6 KB.
inline constexpr std::size_t kMaxRequestBytes = 256 << 10;

enum class Method { kGet, kPost };

enum Status {
  kOk = 200,
  kBadRequest = 400,
  kUnauthorized = 401,
  kNotFound = 404,
  kServerError = 500,
  kUnavailable = 503,
};

// Names are in lower case.
using Headers = std::map<std::string, std::string>;

struct Request {
  Method method = Method::kGet;
  std::string target;  // the escaped path, with its query if there is one
  Headers headers;
  std::string body;
  std::string peer;  // the address that the request came from; empty within the game's process
};

struct Response {
  int status = kOk;
  std::string contentType;
  std::string body;
};

// The entries of a posted form, in order. A name may repeat.
using Form = std::vector<std::pair<std::string, std::string>>;

std::string EncodeForm(const Form& form);
std::optional<Form> DecodeForm(std::string_view body);

// Writes every byte but letters, digits and "-._~" as a %-escape.
std::string Escape(std::string_view text);
// Empty for a broken escape.
std::optional<std::string> Unescape(std::string_view text);

// The request target of an address on the game's own server; empty for any other address.
std::optional<std::string> OwnTarget(std::string_view address);

}  // namespace wire
