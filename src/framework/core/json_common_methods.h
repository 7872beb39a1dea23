// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

#include "platform/engine/singleton.h"
#include "platform/json/json.h"

// Reads and writes the JSON files of level design.
class JsonCommonMethods : public Singleton<JsonCommonMethods> {
 public:
  // From the resource "Json/" + fileName. Throws when it is missing or does not fit.
  template <class T>
  T LoadAndDeserialize(const std::string& fileName) const {
    return json::Read<T>(LoadText(fileName));
  }
  // The callback gets none on failure.
  template <class T>
  Task LoadAndDeserializeServer(std::string fileName,
                                std::function<void(std::optional<T>)> callback) const {
    const std::optional<std::string> text = co_await FetchText(std::move(fileName));
    callback(text ? json::TryRead<T>(*text) : std::nullopt);
  }
  template <class T>
  void SerializeAndSave(const std::string& fileName, const T& classToCast) const {
    SaveText(fileName, json::Write(classToCast));
  }
  // How many spawn files there are below this prefix, counting from 1 up to the first gap.
  int CountStagesDirectory(const std::string& path) const;

 private:
  static std::string LoadText(const std::string& fileName);
  static TaskOf<std::optional<std::string>> FetchText(std::string fileName);
  static void SaveText(const std::string& fileName, const std::string& text);
};
