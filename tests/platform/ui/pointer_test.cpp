// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_panel.h"
#include "platform/ui/ui_slider.h"
#include "platform/ui/ui_toggle.h"
#include "platform/ui/widget_test.h"

using WidgetPointer = WidgetTest;
using Kind = InputEvent::Kind;

// Sends presses, moves and releases through overlapping widgets and reads from the touch log who
// was reached and in what order. Take empties the log, so each check sees only what happened since
// the one before.
TEST_F(WidgetPointer, DepthDecidesWhoIsTouched) {
  Show(R"xml(
    <object name="Dialog"><UIPanel depth="0"/>
      <box name="Raised" size="50" depth="1"><UIButton onClick="Note(raised)"/></box>
      <box size="100"><UIButton onClick="Note(dialog)"/></box>
      <object><UIPanel depth="-1"/>
        <box stretch="0 screen" depth="99"><UIButton onClick="Note(mask)"/></box>
      </object>
    </object>
    <object><UIPanel depth="-5"/><box size="500"><UIButton onClick="Note(scene)"/></box></object>)xml");
  // Panel depth outranks widget depth: the mask's 99 counts only inside its panel at -1, which
  // lies under the dialog but over the scene. 40 misses the raised box, which ends at 25, and 200
  // misses the dialog box, which ends at 50.
  for (const float x : {0, 40, 200}) Tap({x, 0});
  EXPECT_EQ(TouchLog::Take(), "raised dialog mask");

  // An invisible panel takes no touches, and neither does the mask's panel nested in it.
  Part<UIPanel>("Dialog")->SetAlpha(0);
  Tap({0, 0});
  EXPECT_EQ(TouchLog::Take(), "scene");
}

TEST_F(WidgetPointer, OnePressReachesATouchPanelAndTheWorldWhoseReleaseComesFirst) {
  Spawn(R"(<object><Camera/><BoxCollider size="2"/><TouchLog/></object>)")->SetName("Stage");
  Show(R"(<box name="Panel" stretch="0"><TapArea passThrough="true"/><TouchLog/></box>
          <box name="Menu" size="20" at="40 0"><TapArea/><TouchLog/></box>)");
  Tap({0, 0});
  EXPECT_EQ(TouchLog::Take(),
            "Panel:press Stage:down Stage:tapped Stage:up Panel:release Panel:click");
  Tap({40, 0});
  EXPECT_EQ(TouchLog::Take(), "Menu:press Menu:release Menu:click");
  // The release is off the collider, so there is no tap.
  Drag({0, 0}, {0, 200});
  EXPECT_EQ(TouchLog::Take().find("tapped"), std::string::npos);
}

TEST_F(WidgetPointer, AButtonsLookIsApartFromItsTapArea) {
  Show(R"xml(<button name="Go" onClick="Note(go)"/>)xml");
  const auto button = Part<UIButton>("Go");
  // This changes only the sprite; taps still arrive.
  button->SetDisabledLook(true);
  EXPECT_EQ(Part<UISprite>("Go")->standIn->name, "button_ash");
  Tap({0, 0});
  EXPECT_EQ(TouchLog::Take(), "go");

  button->SetInteractable(false);
  Tap({0, 0});
  EXPECT_EQ(TouchLog::Take(), "");
  ASSERT_EQ(button->onClick.handlers.size(), 1u);
  // Running the handler directly bypasses the interactable check, which applies to taps.
  button->onClick.handlers[0].Run();
  EXPECT_EQ(TouchLog::Take(), "go");

  // Turning interaction on also clears the disabled look set earlier.
  button->SetInteractable(true);
  EXPECT_FALSE(Part<UISprite>("Go")->standIn);
}

TEST_F(WidgetPointer, AButtonSinksAndClicksUnlessThePointerLeavesOrItIsCovered) {
  Show(R"xml(<button name="Go" size="200 80" scale="2" onClick="Note(go)"/>
             <box name="Cover" stretch="0" active="false"><TapArea/></box>)xml");
  // At scale 2 the button reaches 200 from its middle. Once sunk below 1.95 it ends short of 195,
  // yet the release at 198 must still click, or presses near the edge would be lost.
  Pointer(Kind::kPress, {198, 0});
  RunSeconds(0.3);
  EXPECT_LT(Object("Go")->LocalScale().x, 1.95f);
  Pointer(Kind::kRelease, {198, 0});
  RunSeconds(0.3);
  EXPECT_EQ(Object("Go")->LocalScale().x, 2);
  EXPECT_EQ(TouchLog::Take(), "go");

  Drag({0, 0}, {0, 200});
  Pointer(Kind::kPress, {0, 0});
  // The cover appears between press and release, so the release lands on another widget.
  Object("Cover")->SetActive(true);
  Pointer(Kind::kRelease, {0, 0});
  EXPECT_EQ(TouchLog::Take(), "");
}

TEST_F(WidgetPointer, AnObjectMayGoInTheMiddleOfAPress) {
  Show(R"xml(<button name="Go" onClick="Note(go)"/>)xml");
  Pointer(Kind::kPress, {0, 0});
  // The later move and release must cope with a pressed object that is gone.
  Object("Go")->Destroy();
  Pointer(Kind::kMove, {30, 0});
  Pointer(Kind::kRelease, {30, 0});
  EXPECT_EQ(TouchLog::Take(), "");
}

TEST_F(WidgetPointer, ARadioGroupTurnsTheOldToggleOffFirst) {
  Show(R"xml(
    <box name="A" size="50"><UIToggle group="g" value="true" activate="PageA" onChange="Note(a)"/></box>
    <box name="B" size="50" at="100 0"><UIToggle group="g" activate="PageB" onChange="Note(b)"/></box>
    <object name="PageA"/><object name="PageB"/>
    <object><UIPanel depth="10"/><object name="Other"><UIToggle group="g" value="true"/></object></object>
  )xml");
  EXPECT_FALSE(Object("PageB")->IsActive());
  // The old toggle reports before the new one, giving "a b". The second tap hits a toggle that is
  // already on and changes nothing.
  Tap({100, 0});
  Tap({100, 0});
  EXPECT_EQ(TouchLog::Take(), "a b");
  EXPECT_FALSE(Object("PageA")->IsActive());
  EXPECT_TRUE(Object("PageB")->IsActive());
  // The same group name under another panel is a separate group.
  EXPECT_TRUE(Part<UIToggle>("Other")->Value());

  // Code may switch off the last toggle of a group, leaving none checked.
  Part<UIToggle>("B")->SetValue(false);
  EXPECT_EQ(TouchLog::Take(), "b");
  EXPECT_FALSE(Part<UIToggle>("A")->CheckedInGroup());
}

TEST_F(WidgetPointer, ASliderFollowsThePointerWithinItsEnds) {
  Show(R"(<slider name="Volume" size="206 28"/>)");
  const auto slider = Part<UISlider>("Volume");
  Tap({50, 0});
  // The thumb travels 200 of the 206 units, so 50 right of the middle is 0.5 + 50/200.
  EXPECT_FLOAT_EQ(slider->Value(), 0.75f);
  EXPECT_FLOAT_EQ(Where("Thumb").x, 50);
  Drag({0, 0}, {400, 90});
  EXPECT_EQ(slider->Value(), 1);
  // NaN would slip through an ordinary range check, so it has to end up as 0.
  slider->SetValue(NAN);
  EXPECT_EQ(slider->Value(), 0);
}
