#include "platform/render/view.h"

#include "platform/engine/picture.h"
#include "platform/render/output/window.h"
#include "support/engine_test.h"

using View = EngineTest;

TEST_F(View, OrdersByCameraThenSortingLayerThenOrderThenDistance) {
  Spawn(R"(<object>
      <object><Camera depth="1" layers="Top"/></object>
      <object><Camera/></object>
      <object name="e" layer="Top"><SpriteRenderer sortingOrder="-9"/></object>
      <object name="d"><SpriteRenderer sortingLayer="Units0" sortingOrder="-9"/></object>
      <object name="c"><SpriteRenderer sortingOrder="2000000000"/></object>
      <object name="b"><SpriteRenderer/></object>
      <object name="a" at="0 0 1"><SpriteRenderer/></object>
      <object name="unseen" layer="Other"><SpriteRenderer/></object>
    </object>)");
  std::string order;
  for (const auto& seen : SeenRenderers()) order += seen.visual->Owner().Name();
  EXPECT_EQ(order, "abcde");
}

TEST_F(View, DrawsAMirroredSpriteUprightAndManyInOneBatch) {
  const auto root = Spawn(R"(<object><Camera background="#000000"/>
      <object scale="-4 4 0"><SpriteRenderer sprite="Fixture/shapes"/></object></object>)");
  Window window({.offscreen = true});
  const PicturePtr frame = window.Capture();
  const auto at = [&](Vec2 world) {
    const Vec2 point = root->Get<Camera>()->WorldToScreenPoint(world);
    return Pixel::From(frame->GetPixel(static_cast<int>(point.x), static_cast<int>(point.y)));
  };
  EXPECT_EQ(at({2, 0}), Pixel::From(Color::Rgb(0xffd447)));
  EXPECT_EQ(at({-3, -1.4f}), Pixel::From(Color::Rgb(0x2fb3ad)));
  EXPECT_EQ(at({-3, 1.4f}), Pixel::From(Color::Black()));

  for (int i = 0; i < 20; ++i) Spawn(R"(<object><SpriteRenderer sprite="UI/rays"/></object>)");
  EXPECT_EQ(window.Draw(), 1);
}
