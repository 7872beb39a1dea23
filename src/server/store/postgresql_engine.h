// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "server/store/postgresql_address.h"
#include "server/store/store.h"

namespace server {

// The engine for a community: a PostgreSQL database that any number of server processes share.
// Everything that a call needs is in the database, so each process sees at once what another did.
class PostgresqlEngine : public Engine {
 public:
  // Makes or upgrades the schema. Throws, without the password, when the database cannot be
  // reached or is of a later version.
  explicit PostgresqlEngine(std::string address);

  std::unique_ptr<Connection> Connect() override;

 private:
  PostgresqlAddress address_;
};

}  // namespace server
