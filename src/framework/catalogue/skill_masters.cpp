// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/catalogue/skill_masters.h"

#include "framework/services/asset_bundle_manager.h"
#include "network/records/unit_info.h"

namespace {

struct SkillCatalogues {
  std::map<int, LeaderSkillInfo> leaderSkillInfoList_;
  std::map<int, SkillItemMaster::SkillItemInfo> skillInfoList_;
};

SkillCatalogues& Catalogues() {
  return PerRun<SkillCatalogues>();
}

}  // namespace

void LeaderSkillInfo::SetLevel(int level, const UnitInfo& unitinfo) {
  const int topLevel = unitinfo.max_level + Define::Constants::SC_UNLIMIT_LEVEL_MAX;
  const float growth = std::clamp(static_cast<float>(level) / topLevel, 0.0f, 1.0f);
  const auto least = static_cast<float>(minValuse_);
  currentLevel_ = level;
  currentValue_ = least + (static_cast<float>(maxValuse_) - least) * growth;
}

void LeaderSkillMaster::Init() {
  Catalogues().leaderSkillInfoList_.clear();
}

void LeaderSkillMaster::SetMaster(LeaderSkillInfo info) {
  Catalogues().leaderSkillInfoList_.emplace(info.id_, info);
}

void LeaderSkillMaster::SetMaster(int id, int type, double minVal, double maxVal, double coolTime,
                                  double activeTime, std::string desc, std::string name) {
  SetMaster({.id_ = id,
             .type_ = Define::LeaderSkillType{type},
             .minValuse_ = minVal,
             .maxValuse_ = maxVal,
             .coolTime_ = coolTime,
             .activeTime_ = activeTime,
             .desc_ = std::move(desc),
             .name_ = std::move(name)});
}

const LeaderSkillInfo* LeaderSkillMaster::GetLeaderSkillInfo(int id) {
  return LeaderSkillInfoList().contains(id) ? &LeaderSkillInfoList().at(id) : nullptr;
}

const std::map<int, LeaderSkillInfo>& LeaderSkillMaster::LeaderSkillInfoList() {
  return Catalogues().leaderSkillInfoList_;
}

PicturePtr LeaderSkillIcon::GetIcon(int type) {
  return AssetBundleManager::LoadTexture(fmt::format("LeaderSkill/ls{}", type));
}

void SkillItemMaster::Init() {
  Catalogues().skillInfoList_.clear();
}

void SkillItemMaster::SetMaster(int id, std::string name, std::string desc, int price) {
  Catalogues().skillInfoList_.emplace(id, SkillItemInfo{std::move(name), price, std::move(desc)});
}

const std::map<int, SkillItemMaster::SkillItemInfo>& SkillItemMaster::SkillInfoList() {
  return Catalogues().skillInfoList_;
}
