#include "platform/storage/save_file.h"

#include "platform/json/json.h"
#include "platform/storage/files.h"
#include "platform/text/strings.h"

namespace {

std::string FileName(std::string_view name) {
  return ReplaceAll(ReplaceAll(name, "%", "%25"), "/", "%2F") + ".json";
}

}  // namespace

SaveFile::SaveFile(std::string_view name) : path_(DataFolder() / "saves" / FileName(name)) {}

std::optional<SaveFile::Entries> SaveFile::Read() const {
  const auto text = ReadFile(path_);
  return text ? json::TryRead<Entries>(*text) : std::nullopt;
}

void SaveFile::Update(const Entries& entries) const {
  Entries merged = Read().value_or(Entries());
  for (const auto& [key, value] : entries) merged[key] = value;
  ReplaceFile(path_, json::Write(merged));
}

void SaveFile::Delete() const {
  std::filesystem::remove(path_);
}
