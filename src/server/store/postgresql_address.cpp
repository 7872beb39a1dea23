// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/store/postgresql_address.h"

#include <fmt/format.h>
#include <libpq-fe.h>

#include <map>
#include <memory>
#include <stdexcept>

#include "platform/text/strings.h"

namespace server {
namespace {

// Checks a PostgreSQL address and prepares what may be said about it. The constructor tests the
// scheme, has libpq split the address into options, and from these keeps the password and a
// description without it. Scrubbed then uses that password to clean libpq's messages.
constexpr std::string_view kSchemes[] = {"postgresql://", "postgres://"};
constexpr char kBlotted[] = "(password)";

// Every option that the address sets, by libpq's keyword.
std::map<std::string, std::string> OptionsOf(const std::string& uri) {
  char* error = nullptr;
  const std::unique_ptr<PQconninfoOption, void (*)(PQconninfoOption*)> options(
      PQconninfoParse(uri.c_str(), &error), PQconninfoFree);
  if (!options) {
    // libpq's reason may quote the address, and so the password.
    PQfreemem(error);
    throw std::invalid_argument("the PostgreSQL address cannot be read");
  }
  std::map<std::string, std::string> set;
  for (const PQconninfoOption* option = options.get(); option->keyword; ++option) {
    // An option that the address does not set has a null value and is left out.
    if (option->val) set[option->keyword] = option->val;
  }
  return set;
}

// Takes the map by mutable reference because operator[] adds an empty entry for a missing option.
// Database game on host db with port 5433 gives: PostgreSQL database "game" on db, port 5433.
std::string Describe(std::map<std::string, std::string>& options) {
  const std::string host = options["host"].empty() ? "the local socket" : options["host"];
  std::string shown = fmt::format("PostgreSQL database \"{}\" on {}", options["dbname"], host);
  if (!options["port"].empty()) shown += ", port " + options["port"];
  if (!options["user"].empty()) shown += ", as " + options["user"];
  return shown;
}

}  // namespace

bool PostgresqlAddress::IsOne(std::string_view text) {
  for (const std::string_view scheme : kSchemes) {
    if (text.starts_with(scheme)) return true;
  }
  return false;
}

PostgresqlAddress::PostgresqlAddress(std::string uri) : uri_(std::move(uri)) {
  // Needed because libpq's parser also accepts keyword=value strings.
  if (!IsOne(uri_)) throw std::invalid_argument("a PostgreSQL address begins with postgresql://");
  std::map<std::string, std::string> options = OptionsOf(uri_);
  password_ = options["password"];
  shown_ = Describe(options);
}

std::string PostgresqlAddress::Scrubbed(std::string text) const {
  if (password_.empty()) return text;
  return ReplaceAll(std::move(text), password_, kBlotted);
}

}  // namespace server
