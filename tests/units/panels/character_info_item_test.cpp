// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/catalogue/unit_info_manager.h"
#include "platform/ui/ui_label.h"
#include "support/player_test.h"

namespace {

// Taps a row that carries a unit's name and checks that its details open, or that nothing opens
// for a name that belongs to no unit.
class NameRow : public PlayerTest {
 protected:
  void ShowRow(const std::string& name) {
    Scene::Load("Fixture/NameRow");
    Play("wait 0.5");
    Scene::Find("NameRow/Label")->Get<UILabel>()->SetText(name);
  }
};

TEST_F(NameRow, ATapShowsTheUnitOfThatName) {
  // Taken from the catalogue, so the name surely belongs to a unit.
  const UnitInfo& unit = UnitInfoManager::Instance().GetUnitInfoJsonData().at(2);
  ShowRow(unit.name);
  Play("tap NameRow\nuntil dialog UnitInfoPanelDlg 2");
  Scene::Find("NameRow")->SetActive(false);  // so that the name read is the popup's
  Play("expect text \"" + unit.name + "\"");
}

TEST_F(NameRow, AnUnknownNameShowsNothing) {
  ShowRow("だれでもない");
  Play("tap NameRow\nwait 1\nexpect not dialog UnitInfoPanelDlg");
}

}  // namespace
