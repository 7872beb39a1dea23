// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/core/cds.h"

// The save file of the player's switches. The title creates it and applies it at each start.
class SetupFile {
 public:
  SetupFile() { file_.Load(); }

  bool IsOn(const std::string& key) const { return file_.GetData(key, 0) == 1; }
  void Set(const std::string& key, bool on) { file_.AddData(key, on ? 1 : 0); }
  void Save() { file_.Save(); }

 private:
  CDS file_{"setup"};
};
