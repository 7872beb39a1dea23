// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/device/desktop.h"
#include "platform/ui/ui_input.h"
#include "platform/ui/ui_popup_list.h"
#include "platform/ui/widget_test.h"

using Kind = InputEvent::Kind;

// Types into fields and picks from a drop-down as a player would, then compares the stored value
// with the visible text. Send posts one event and runs a frame, so each event is handled before
// the next.
class WidgetEntry : public WidgetTest {
 protected:
  void Send(Kind kind, std::string text) {
    Input::Post({.kind = kind, .text = std::move(text)});
    RunFrames();
  }
  std::string Value() const { return Part<UIInput>("Input")->Value(); }
  std::string Shown() const { return Part<UILabel>("Text")->VisibleText(); }
};

TEST_F(WidgetEntry, AFieldTakesCompositionPasteAndEditingUpToItsLimit) {
  Show(R"(<input characterLimit="12" onSubmit="Note"/>)");
  Send(Kind::kText, "unheard");
  Tap({0, 0});
  EXPECT_TRUE(Input::TextEntryArea());
  EXPECT_FALSE(Object("Hint")->IsActive());

  Send(Kind::kComposition, "ともり");
  // During composition Return belongs to the input method, so it neither submits nor stores
  // anything.
  Send(Kind::kKeyDown, "Return");
  EXPECT_EQ(Shown(), "ともり");
  EXPECT_EQ(Value(), "");
  Send(Kind::kText, "灯りだ");
  Send(Kind::kKeyDown, "Backspace");
  Send(Kind::kKeyDown, "Left");
  // Two characters of twelve are used, leaving ten: the line break is dropped, the tag takes eight
  // and "12" the rest. The tag stays plain text.
  device::SetClipboard("[ff0000]\n12345");
  Send(Kind::kKeyDown, "Ctrl+V");
  EXPECT_EQ(Shown(), "灯[ff0000]12り");

  Send(Kind::kKeyDown, "Return");
  EXPECT_EQ(TouchLog::Take(), "灯[ff0000]12り");
  EXPECT_FALSE(Input::TextEntryArea());
}

TEST_F(WidgetEntry, LongTextScrollsWithTheCaretAndAPressElsewhereEndsTheEntry) {
  Show(R"(<input size="110 60"/>)");
  Tap({0, 0});
  Send(Kind::kText, "あいうえお");
  EXPECT_EQ(Shown(), "うえお");
  // This puts the caret between う and え, so Delete takes え.
  Tap({-13, 0});
  Send(Kind::kKeyDown, "Delete");
  Tap({300, 0});
  // The field has lost the entry, so this goes nowhere, and the view is back at the start of the
  // text.
  Send(Kind::kText, "か");
  EXPECT_EQ(Value(), "あいうお");
  EXPECT_EQ(Shown(), "あいう");
}

TEST_F(WidgetEntry, AFieldOfSeveralLinesScrollsByLines) {
  Show(R"(<input size="110 80" align="topLeft" multiline="true"/>)");
  Tap({0, 0});
  Send(Kind::kText, "あいうえ");
  Send(Kind::kKeyDown, "Return");
  EXPECT_EQ(Shown(), "え\n");
  // Home goes to the start of the whole text; Down then reaches the start of the wrapped second
  // line.
  Send(Kind::kKeyDown, "Home");
  EXPECT_EQ(Shown(), "あいうえ");
  Send(Kind::kKeyDown, "Down");
  Send(Kind::kText, "★");
  EXPECT_EQ(Value(), "あいう★え\n");
}

TEST_F(WidgetEntry, ADropDownOpensAboveItsScreenAndClosesOnAnyTap) {
  Show(R"xml(<object><UIPanel size="400 70" clip="true"/>
               <drop-down items="赤,青,緑" value="赤" onChange="Note"/></object>
             <box size="100" at="400 0"><UIButton onClick="Note(behind)"/></box>)xml");
  Tap({0, 0});
  Tap(Where("Item2"));
  EXPECT_EQ(Part<UILabel>("Label")->Text(), "緑");
  EXPECT_FALSE(Object("Drop-down List"));

  Tap({0, 0});
  // The tap only closes the list; the button under it must not log "behind".
  Tap({400, 0});
  EXPECT_FALSE(Object("Drop-down List"));
  EXPECT_EQ(TouchLog::Take(), "緑");
}
