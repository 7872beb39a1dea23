#include "framework/player/player_unit_data.h"
#include "platform/engine/binder.h"
#include "platform/ui/ui_drag_drop_item.h"
#include "platform/ui/ui_label.h"
#include "units/panels/character_icon_helper.h"
#include "units/panels/rare_grade_object.h"

// A unit card for layouts that only need it to be carried about. It holds what such a card shows
// and does nothing with it; a layout may leave any of it unset.
class InventoryUnitScrollItem : public UIDragDropItem {
 public:
  void Bind(Binder& bind) override {
    UIDragDropItem::Bind(bind);
    BIND_OPTIONAL(iconhelper);
    BIND_OPTIONAL(ondragDisableObjectList);
    BIND_FIELD(bEquipUnit);
    BIND_OPTIONAL(unitCountSet);
    BIND_OPTIONAL(newMark);
    BIND_FIELD(currentUnitIndex);
    BIND_OPTIONAL(inUseMark);
    BIND_OPTIONAL(lvLabel);
    BIND_OPTIONAL(nameLabel);
    BIND_OPTIONAL(rareGradeOb);
  }

 private:
  std::vector<UnitDataPtr> unitdataList;
  Ref<CharacterIconHelper> iconhelper;
  std::vector<Ref<SceneObject>> ondragDisableObjectList;
  bool bEquipUnit = false;
  Ref<SceneObject> unitCountSet;
  Ref<SceneObject> newMark;
  int currentUnitIndex = 0;
  Ref<SceneObject> inUseMark;
  Ref<UILabel> lvLabel;
  Ref<UILabel> nameLabel;
  Ref<RareGradeObject> rareGradeOb;
};

REGISTER_COMPONENT(InventoryUnitScrollItem);
