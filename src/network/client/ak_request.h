// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "network/client/ak_connection.h"
#include "platform/json/value.h"

// Makes the connections of the old road, which posts to the game's own server.
struct AKRequest {
  // The form of a request record: names and values in Base64, and a list as one "name[]" entry an
  // element.
  static wire::Form CreateParams(const json::Value& record);

  static AKConnection& Create(std::string_view command, wire::Form form);
  // Posts the members as JSON text instead. Every name and value is escaped as JSON text.
  static AKConnection& Create(std::string_view command, const json::Object& members);
  // The same with the members given as a name and a value in turn. A name given again takes the
  // place of the earlier value. Throws std::invalid_argument for a name that is not text or that
  // has no value after it.
  static AKConnection& Create(std::string_view command, const json::Array& pairs);
  static AKConnection& Create(std::string_view command, std::string bytes,
                              const wire::Headers& headers = {});

  static std::string UrlOf(std::string_view command);
  static std::string Base64Encode(std::string_view text);
  static ConnectionRoad& Road();
  static void Delete() { Road().Delete(); }
};
