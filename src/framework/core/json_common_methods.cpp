// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/core/json_common_methods.h"

#include "network/shared/define.h"
#include "platform/engine/clog.h"
#include "platform/engine/resources.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/text/format.h"
#include "platform/web/web_request.h"

namespace {

// No server stands behind this; a level designer puts their own here.
constexpr char kServerPath[] = "Server path";

}  // namespace

// Supplies the text that LoadAndDeserialize parses. A missing resource throws here, before any
// parsing, with its name in the message.
std::string JsonCommonMethods::LoadText(const std::string& fileName) {
  const auto asset = Resources().LoadText("Json/" + fileName);
  if (!asset) throw std::runtime_error("there is no resource Json/" + fileName);
  return asset->text;
}

// The name is taken by value, because the task may still need it after the caller's string is
// gone.
TaskOf<std::optional<std::string>> JsonCommonMethods::FetchText(std::string fileName) {
  const WebRequest request =
      WebRequest::Post(kServerPath + fileName + ".json", {{"parameter1", "valueParameter1"}});
  // The request lives in the coroutine's frame, which outlasts the wait, so the lambda may hold it
  // by reference.
  co_await WaitUntil([&] { return request.IsDone(); });
  if (request.Error().empty()) co_return request.Body();
  CLog::Log("Something is worng with the server side: " + request.Error());
  // Failure is a value here, not an exception, so LoadAndDeserializeServer still reaches its
  // callback.
  co_return std::nullopt;
}

void JsonCommonMethods::SaveText(const std::string& fileName, const std::string& text) {
  ReplaceFile(CacheFolder() / "Resources/Json" / (fileName + ".json"), text);
}

int JsonCommonMethods::CountStagesDirectory(const std::string& path) const {
  // The path is joined as plain text, so a folder must come with its closing slash.
  const auto fileOf = [&](int stage) {
    return path + FormatText(Define::Constants::STAGE_SPAWN_INFO_FILE_NAME_FORMAT, stage) + ".json";
  };
  // With files for stages 1, 2 and 4 the count is 2, since the search ends at the missing 3.
  int count = 0;
  while (std::filesystem::exists(fileOf(count + 1))) ++count;
  return count;
}
