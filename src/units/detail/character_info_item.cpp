// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/engine/binder.h"
#include "platform/ui/ui_label.h"
#include "units/detail/unit_info_panel.h"

// A row with a unit's catalogue name. A tap shows that unit.
class CharacterInfoItem : public Component {
 public:
  void OnClick() { UnitInfoPanel::Open()->SetUnitData(characterName->Text()); }

  void Bind(Binder& bind) override {
    BIND_FIELD(characterName);
    BIND_METHOD(OnClick);
  }

 private:
  Ref<UILabel> characterName;
};

REGISTER_COMPONENT(CharacterInfoItem);
