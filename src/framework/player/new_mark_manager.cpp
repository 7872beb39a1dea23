// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/player/new_mark_manager.h"

#include "framework/core/cds.h"
#include "framework/core/scene_manager.h"
#include "platform/engine/clog.h"
#include "platform/text/enum_text.h"

namespace {

// Keeps a list of ids for each kind, each flagged as new or seen, and mirrors all lists in one
// save file. They are loaded on waking, then saved at a fixed interval, on most pauses and on
// quitting. Changes to a list stay in memory until the next of these saves.
constexpr char kFileName[] = "NewFlag";

}  // namespace

int NewInfo::FindData(const std::string& id) const {
  const auto entry = std::ranges::find(List, id, &Data::id_);
  return entry == List.end() ? -1 : static_cast<int>(entry - List.begin());
}

void NewInfo::AddData(const std::string& id) {
  if (!IsContainId(id)) List.push_back({id});
}

void NewInfo::IdentifyData(const std::string& id) {
  if (IsContainId(id)) List[FindData(id)].bNew_ = false;
}

void NewInfo::IdentifyDataAll() {
  for (Data& entry : List) entry.bNew_ = false;
}

bool NewInfo::IsNewById(const std::string& id) const {
  return IsContainId(id) && List[FindData(id)].bNew_;
}

bool NewInfo::IsNew() const {
  return std::ranges::any_of(List, &Data::bNew_);
}

void NewInfo::DeleteData(const std::string& id) {
  if (IsContainId(id)) List.erase(List.begin() + FindData(id));
}

void NewInfo::KeepOnly(const std::vector<std::string>& ids) {
  // Entries that stay keep their flag, and only unknown ids come in as new. With a seen "a" and a
  // new "b", keeping "a" and "c" leaves "a" seen and "c" new.
  std::erase_if(List, [&](const Data& entry) { return std::ranges::count(ids, entry.id_) == 0; });
  for (const std::string& id : ids) AddData(id);
}

void NewMarkManager::OnAwake() {
  Owner().KeepAcrossScenes();
  CDS file(kFileName);
  file.Load();
  for (const Kind kind : EnumValues<Kind>()) {
    // Lists are stored under the kind's name, so reordering the enum does no harm, but renaming a
    // kind loses its marks. A kind not yet in the file starts empty.
    GetNewInfo(kind).List = file.GetData(EnumName(kind), std::vector<NewInfo::Data>());
  }
  // Must come after loading: it saves at once and would otherwise overwrite the file with empty
  // lists.
  InvokeSave();
}

void NewMarkManager::InvokeSave() {
  // Each run books the next one, which keeps the saving going.
  CallAfter(SAVE_TERM, "InvokeSave", [this] { InvokeSave(); });
  Save();
}

void NewMarkManager::Save() const {
  CLog::Log("Save New Mark Info");
  CDS file(kFileName);
  for (const Kind kind : EnumValues<Kind>()) file.AddData(EnumName(kind), newInfoArry_[kind].List);
  file.Save();
}

void NewMarkManager::OnAppPause(bool paused) {
  const Define::SceneIndex scene = SceneManager::Instance().GetCurrentSceneIndex();
  if (paused && scene != Define::SceneIndex::TITLE_SCENE &&
      scene != Define::SceneIndex::ENTRY_SCENE) {
    Save();
  }
}

void NewMarkManager::DeleteAllNewMarkData() {
  CDS(kFileName).DeleteDataFile();
  // Memory is cleared along with the file, or the next timed save would write the old marks back.
  newInfoArry_ = {};
}
