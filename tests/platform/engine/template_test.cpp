// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/engine/element.h"
#include "platform/engine/probe.h"
#include "support/engine_test.h"

using Templates = EngineTest;

// Checks how template text becomes objects: the place and wording of errors, what an include may
// change, and how a copy's references are redirected. Parsing yields a template whose hooks do not
// run, while Spawn and Instantiate make live copies with "(Clone)" added to the root's name.
TEST_F(Templates, EveryFaultNamesItsFileAndLine) {
  // Pairs a faulty line with a part of its message. An empty complaint matches any message, so for
  // the broken markup only the position is checked.
  const std::pair<std::string, std::string> cases[] = {
      {"<Nothing/>", "no component <Nothing>"},
      {"<nothing/>", "no element <nothing>"},
      {R"(<object colour="red"/>)", "colour: there is no such field"},
      {R"(<Probe numbre="1"/>)", "numbre: there is no such field"},
      {R"(<Probe number="1.5"/>)", "not a whole number"},
      {R"(<Probe other="Nobody"/>)", "no object \"Nobody\""},
      {R"(<Probe event="Explode"/>)", "no method \"Explode\""},
      {R"(<SpriteRenderer sprite="Fixture/shapes#cube"/>)", "no sprite"},
      {R"(<SpriteRenderer color="mauve"/>)", "no colour"},
      {"<NetworkErrorDlg/>", "basePanel_ must be set"},
      {R"(<include template="Fixture/Card"/>)", "\"title\" must be given"},
      {R"(<include template="Fixture/Card" title="A" number="x"/>)", "not a whole number"},
      {R"(<label style="loud"/>)", "no style \"loud\""},
      {R"(<object name="$who"/>)", "no parameter \"who\""},
      {"<object a=></object>", ""},
  };
  // The fault is wrapped so that it stands on the second line of the text, which the expected
  // "test.xml:2:" relies on.
  for (const auto& [line, complaint] : cases) {
    EXPECT_THAT([&] { ParseTemplate("<object>\n" + line + "\n</object>"); },
                testing::ThrowsMessage<LoadError>(
                    AllOf(testing::StartsWith("test.xml:2:"), testing::HasSubstr(complaint))))
        << line;
  }
}

TEST_F(Templates, AnIncludeTakesParametersOverridesAndChildren) {
  const TemplatePtr card = ParseTemplate(R"(
      <include template="Fixture/Card" name="Gift" at="3 4" title="Big" starred="true" number="7">
        <Probe other="Extra"/>
        <object name="Extra"/>
        <override object="Frame/Star" active="false"/>
      </include>)");

  const Ref<SceneObject> frame = card->Root().Child(0);
  EXPECT_EQ(card->Root().LocalPosition(), Vec3(3, 4, 0));
  EXPECT_EQ(frame->Child(0)->Name(), "BigTitle");
  // The name "Extra" is found among the children the include adds, which are put inside the card's
  // frame and not directly under its root.
  EXPECT_EQ(card->Get<Probe>()->other, frame->Child(1));
  EXPECT_FALSE(frame->Child(2)->IsActiveSelf());
  EXPECT_EQ(card->Get<Probe>()->number, 7);
  // A parsed template is not alive, so none of its probes has run a hook.
  EXPECT_THAT(Probe::TakeTrace(), testing::IsEmpty());
}

TEST_F(Templates, ACopyPointsAtItsOwnObjectsAndKeepsWhatLiesOutside) {
  const auto outside = SceneObject::Create("Outside");
  const auto original = Spawn(R"xml(<object name="A"><Probe other="B" event="B.Note(hello)"/>
      <object name="B"><Probe/></object></object>)xml");
  // Changed after spawning, so the copy must take the present values and not those of the template
  // text.
  original->Get<Probe>()->number = 5;
  original->Child(0)->Get<Probe>()->other = outside;

  const auto copy = Instantiate(*original);
  copy->Child(0)->SetName("Twin");
  EXPECT_EQ(copy->Name(), "A(Clone)(Clone)");
  EXPECT_EQ(copy->Get<Probe>()->number, 5);
  // A reference to an object within the copied tree moves to its counterpart in the copy; one that
  // leads outside stays as it is.
  EXPECT_EQ(copy->Get<Probe>()->other, copy->Child(0));
  EXPECT_EQ(copy->Child(0)->Get<Probe>()->other, outside);

  copy->Get<Probe>()->event.Run();
  // The copy's event calls the copy's own child. Its new name tells it apart from the original,
  // and shows that the event holds the object and does not look for "B" again.
  EXPECT_EQ(Probe::TakeTrace().back(), "Twin.hello");
  EXPECT_FALSE(copy->SendMessage("NobodyHasThis"));
}
