// SPDX-License-Identifier: GPL-3.0-or-later
// Lends a unit's battle figure to the icons of the screens, which show its sprite where the unit
// has no body picture.
#include "battle/prefabs/prefab_manager.h"
#include "battle/units/unit.h"
#include "pieces/piece_hooks.h"
#include "platform/engine/clog.h"
#include "platform/engine/template.h"

namespace {

void ShowFigure(const std::vector<TemplatePtr>& figures, const PieceHooks::FigureSprite& shown) {
  if (figures.empty()) return CLog::Error("prefab not loaded. GetUnitPrefabAsyncLoad");
  if (!figures.front()) return;
  const Ref<Unit> unit = figures.front()->Get<Unit>();
  shown(unit->GetSpriteRenderer(), unit->UpScale());
}

}  // namespace

INSTALL_HOOKS(FigureSprite) {
  PieceHooks::Get().fetchFigureSprite.Install([](int unitId, PieceHooks::FigureSprite shown) {
    PrefabManager::Instance().GetUnitPrefabAsyncLoad(
        unitId, [shown](const std::vector<TemplatePtr>& figures) { ShowFigure(figures, shown); });
  });
}
