// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace server {

// The address of a PostgreSQL database, as an operator gives it: postgresql://USER@HOST/DB or any
// other of the URIs that libpq reads. It may hold a password, which no message ever shows.
class PostgresqlAddress {
 public:
  static bool IsOne(std::string_view text);

  // Throws, without the password, for an address that libpq cannot read.
  explicit PostgresqlAddress(std::string uri);

  const std::string& Uri() const { return uri_; }
  // The database, its host and its user, for a message.
  const std::string& Shown() const { return shown_; }
  // The text with the password blotted out, for what libpq says.
  std::string Scrubbed(std::string text) const;

 private:
  std::string uri_;
  std::string password_;
  std::string shown_;
};

}  // namespace server
