// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/ui_center_on_child.h"
#include "platform/ui/ui_drag_drop_item.h"
#include "platform/ui/ui_scroll_view.h"
#include "platform/ui/ui_slider.h"
#include "platform/ui/widget_test.h"

namespace {

// Exercises grids, scroll views, paging and card dragging by comparing row and page positions
// after simulated drags. The card writes its lift and release to the touch log, and the helpers
// below build the markup for lists and strips. Positions follow from the cell sizes: in a list
// Row0 starts at y 100 and each further row lies 100 lower.
class CarriedCard : public UIDragDropItem {
  void OnLifted() override { TouchLog::Write(Owner().Name() + ":lifted"); }
  void OnReleased(Ref<SceneObject> surface) override {
    TouchLog::Write(Original()->Owner().Name() + ">" + (surface ? surface->Name() : "nothing"));
  }
};

REGISTER_COMPONENT(CarriedCard);

// "#" stands for the number.
std::string Repeat(std::string_view xml, int count) {
  std::string all;
  for (int i = 0; i < count; ++i) {
    for (const char letter : xml) all += letter == '#' ? std::to_string(i) : std::string(1, letter);
  }
  return all;
}

// A window of 300 on rows of 100.
std::string List(int rows) {
  return R"(<list size="200 300" padding="0"><grid arrangement="vertical" cell="200 100">)" +
         Repeat(R"xml(<box name="Row#" size="200 100"><UIButton onClick="Note(#)"/></box>)xml",
                rows) +
         "</grid></list>";
}

std::string Strip(std::string_view content) {
  // The view is exactly one cell in size, so one page fills it.
  return fmt::format(R"(<object name="Strip"><UIPanel size="400 300"/>
    <UIScrollView movement="horizontal"/><grid name="Cells" cell="400 300">{}</grid></object>)",
                     content);
}

}  // namespace

using WidgetScroll = WidgetTest;

TEST_F(WidgetScroll, AGridSkipsInactiveAndDestroyedChildrenAndCanWait) {
  Show(R"(<grid cell="10 20" maxPerLine="2">)" + Repeat(R"(<object name="C#"/>)", 5) + "</grid>");
  // Two per line puts index 3 in the second column of the second row. Each child that drops out
  // moves C3 one place forward.
  EXPECT_EQ(Where("C3"), Vec2(10, -20));
  Object("C0")->Destroy();
  Part<UIGrid>("Grid")->Reposition();
  EXPECT_EQ(Where("C3"), Vec2(0, -20));

  // The new layout waits for the next frame, so the position right after the change is still the
  // old one.
  Part<UIGrid>("Grid")->RepositionLater();
  Object("C1")->SetActive(false);
  EXPECT_EQ(Where("C3"), Vec2(0, -20));
  RunFrames();
  EXPECT_EQ(Where("C3"), Vec2(10, 0));
}

TEST_F(WidgetScroll, ADragOnARowScrollsInsteadOfClickingAndClippedRowsAreOutOfReach) {
  Show(List(10));
  Tap({0, 100});
  // Row3 lies here but outside the window, which ends at -150, so nothing is logged.
  Tap({0, -200});
  Drag({0, -100}, {0, 100});
  Tap({0, 100});
  EXPECT_EQ(TouchLog::Take(), "0 2");
  // Ten rows in a window of three leave 700 to scroll, of which the drag used 200.
  EXPECT_NEAR(Part<UIScrollBar>("ScrollBar")->Value(), 2.0f / 7, 0.01f);
}

TEST_F(WidgetScroll, AFlickCoastsAndTheEndsSpringBack) {
  Show(List(20));
  // The drag itself brings Row0 to 200; anything beyond that is coasting.
  Drag({0, -50}, {0, 50}, 0);
  RunSeconds(2);
  EXPECT_GT(Where("Row0").y, 280);

  Part<UIScrollView>("ScrollView")->ResetPosition();
  Drag({0, 100}, {0, -100});
  // The list follows past its end while held, then returns to 100.
  EXPECT_LT(Where("Row0").y, 80);
  RunSeconds(1);
  EXPECT_NEAR(Where("Row0").y, 100, 0.01f);
}

TEST_F(WidgetScroll, TheWheelAndTheBarMoveItWithinItsEnds) {
  Show(List(10));
  Wheel({0, 0}, -50);
  EXPECT_NEAR(Where("Row9").y, -100, 0.01f);
  Drag({110, -120}, {110, 300});
  EXPECT_NEAR(Where("Row0").y, 100, 0.01f);
  // Half of the 700 moves Row0 from 100 to 450.
  Part<UIScrollBar>("ScrollBar")->SetValue(0.5f);
  RunFrames();
  EXPECT_NEAR(Where("Row0").y, 450, 0.01f);

  // The two rows left fit in the window, so the list returns to its top and the bar fades out.
  for (int row = 2; row < 10; ++row) Object(fmt::format("Row{}", row))->Destroy();
  RunSeconds(1);
  EXPECT_NEAR(Where("Row0").y, 100, 0.01f);
  EXPECT_EQ(Part<UIWidget>("ScrollBar")->Alpha(), 0);
}

TEST_F(WidgetScroll, PagesSnapAndNestWithVerticalLists) {
  Show(Strip(Repeat(R"(<object name="Page#">)" + List(10) + "</object>", 3)));
  const auto pages = Object("Cells")->Add<UICenterOnChild>();
  pages->onCenter.Add(*pages, [&] { TouchLog::Write(pages->CenteredObject()->Name()); });
  EXPECT_FALSE(pages->CenteredObject());
  RunFrames();

  // Mostly vertical, so the inner list takes the whole drag and the page does not move sideways.
  Drag({0, -100}, {20, 100});
  EXPECT_NEAR(Where("Row0").y, 300, 1);
  EXPECT_EQ(Where("Page0").x, 0);
  Drag({60, 0}, {-60, 20});
  RunSeconds(1);
  EXPECT_NEAR(Where("Page1").x, 0, 0.01f);
  EXPECT_NEAR(Where("Row0").y, 300, 1);
  Drag({20, 0}, {-20, 0});
  pages->Next();
  pages->Next();
  RunSeconds(1);
  EXPECT_NEAR(Where("Page2").x, 0, 0.01f);
  // Page0 comes from the first frame and Page1 from the long drag. The short drag settles on Page1
  // and reports it again, and the second Next stays on the last page but still reports.
  EXPECT_EQ(TouchLog::Take(), "Page0 Page1 Page1 Page2 Page2");
}

TEST_F(WidgetScroll, CentringPicksUpWhereCodeMovedTheViewWhileItWasOff) {
  Show(Strip(R"(<UICenterOnChild enabled="false"/>)" + Repeat(R"(<box name="Page#"/>)", 4)));
  // Two cells of 400, so enabling must settle on index 2 and not return to the first page.
  Part<UIScrollView>("Strip")->MoveBy({-800, 0});
  RunFrames();
  Part<UICenterOnChild>("Cells")->SetEnabled(true);
  RunSeconds(1);
  EXPECT_EQ(Part<UICenterOnChild>("Cells")->CenteredIndex(), 2);
  EXPECT_NEAR(Where("Page2").x, 0, 0.01f);
}

TEST_F(WidgetScroll, ACardIsCarriedUpwardsAsACopyButScrollsSideways) {
  Show(Strip(Repeat(
           R"(<box name="Card#" size="400 300"><CarriedCard restriction="vertical"/></box>)", 3)) +
       R"(<box name="Slot" size="100" at="0 250"><TapArea/></box>)");
  // The drag follows the card's restriction, so a copy is lifted and the original keeps its place.
  // The slot lies above the strip, so the copy has to be droppable outside the view.
  Drag({0, 0}, {0, 250});
  EXPECT_EQ(TouchLog::Take(), "Card0(Clone):lifted Card0>Slot");
  EXPECT_EQ(Where("Card0"), Vec2(0, 0));
  EXPECT_FALSE(Object("Card0(Clone)"));

  // Against the restriction the same gesture scrolls the strip and lifts nothing.
  Drag({100, 0}, {-100, 10});
  EXPECT_EQ(TouchLog::Take(), "");
  EXPECT_NEAR(Where("Card0").x, -200, 1);
}
