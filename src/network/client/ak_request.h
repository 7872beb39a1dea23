#pragma once

#include "network/client/ak_connection.h"
#include "platform/json/value.h"

// Makes the connections of the old road, which posts to the game's own server.
struct AKRequest {
  // The form of a request record: names and values in Base64, and a list as one "name[]" entry an
  // element.
  static wire::Form CreateParams(const json::Value& record);

  static AKConnection& Create(std::string_view command, wire::Form form);
  // Posts the members as JSON text instead.
  static AKConnection& Create(std::string_view command, const json::Object& members);
  static AKConnection& Create(std::string_view command, std::string bytes,
                              const wire::Headers& headers = {});

  static std::string UrlOf(std::string_view command);
  static ConnectionRoad& Road();
  static void Delete() { Road().Delete(); }
};
