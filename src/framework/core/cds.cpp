// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/core/cds.h"

#include "platform/engine/clog.h"
#include "platform/storage/save_file.h"

// Keeps JSON texts by key in memory and exchanges them with a SaveFile, which is built anew from
// the file name for each disk operation. AddText and FindText touch only the map; Load merges the
// file into it, and both saves hand the whole map over. The file name alone decides between state
// and settings.
bool CDS::IsState(std::string_view fileName) {
  return fileName.starts_with(kBattleLogPrefix) || fileName == kBattleControl ||
         fileName == kNewMarks;
}

SaveFile CDS::File() const {
  return SaveFile(fileName_,
                  IsState(fileName_) ? SaveFile::Kind::kState : SaveFile::Kind::kSettings);
}

CDS::CDS(std::string fileName) : fileName_(std::move(fileName)) {
  CLog::Log("CDS SetFileName: " + fileName_);
}

void CDS::AddText(const std::string& key, std::string text) {
  CLog::Log("CDS AddData: " + key);
  saveData_[key] = std::move(text);
}

const std::string* CDS::FindText(const std::string& key, std::string_view missLine) const {
  CLog::Log("CDS GetData: " + key);
  // The pointer leads into saveData_, so use it before the map changes.
  if (saveData_.contains(key)) return &saveData_.at(key);
  CLog::Log(missLine);
  return nullptr;
}

void CDS::Save() {
  // Update never gets an empty map: the placeholder goes in first, and it stays in memory
  // afterwards.
  if (saveData_.empty()) saveData_["exist"] = "on";
  File().Update(saveData_);
}

void CDS::SaveSoon() {
  if (saveData_.empty()) saveData_["exist"] = "on";
  File().UpdateSoon(saveData_);
}

bool CDS::Load() {
  const auto stored = File().Read();
  if (!stored) return false;
  for (const auto& [key, text] : *stored) {
    // With a=1 in memory and a=2, b=3 in the file, the result is a=1, b=3.
    if (!saveData_.contains(key)) saveData_[key] = text;
  }
  return true;
}

bool CDS::CheckDataFileExists() const {
  return File().Exists();
}

void CDS::DeleteDataFile() const {
  File().Delete();
}
