// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/services/asset_bundle_manager.h"

// Loads a unit's picture from the archives into its object's texture widget, which spins meanwhile.
class UnitPhotoLoader : public Component {
 public:
  // A bgId of 0 means no background.
  void LoadFace(int unitId, bool bRounding, int bgId);
  void LoadBody(int unitId);

 private:
  using Output = AssetBundleManager::SingleOutput;

  void OnEnable() override;
  void LoadUnitFaceComplete(const Output& output, const std::string& error);
  void LoadUnitBodyComplete(const Output& output, const std::string& error);
  void Show(PicturePtr picture);

  bool bCompleteLoading_ = false;
  int unitId_ = 0;
  int bgId_ = 0;
  bool bRounding_ = false;
};
