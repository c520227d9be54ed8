// Screen and drawing coordinates under zoom and pan, and the grid that culls to the view.
#include <gtest/gtest.h>

#include "viewer/grid_index.h"
#include "viewer/view_transform.h"

namespace bexel::viewer {
namespace {

// Compares each coordinate to an absolute 1e-9, so the mappings and their round trips must hold to
// within rounding at coordinates of a few thousand.
void ExpectNear(Point actual, Point expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-9);
  EXPECT_NEAR(actual.y, expected.y, 1e-9);
}

TEST(ViewTransformTest, MapsDrawingToScreenWithYUpAndBack) {
  // Centre (100,50) lands on the middle of the 800 by 600 screen, (400,300); at scale 2 a step of
  // 10 drawing units is 20 pixels, and y up in the drawing is y down on screen, so (110,60) goes
  // to (420,280).
  const ViewTransform view({100, 50}, 2, 800, 600);
  ExpectNear(view.ToScreen({100, 50}), {400, 300});
  ExpectNear(view.ToScreen({110, 60}), {420, 280});
  // Screen (0,0) is 400 pixels left of and 300 above the middle, that is 200 and 150 drawing
  // units, giving (100-200, 50+150).
  ExpectNear(view.ToDrawing({0, 0}), {-100, 200});
  const Box visible = view.Visible();
  ExpectNear(visible.min, {-100, -100});
  ExpectNear(visible.max, {300, 200});
}

TEST(ViewTransformTest, ZoomKeepsThePointUnderThePointerAndPanMovesWithIt) {
  ViewTransform view({0, 0}, 1, 800, 600);
  const Point pointer{650, 120};
  const Point under = view.ToDrawing(pointer);
  // The drawing point under the pointer is taken before the zoom and must map back from the same
  // pointer after each zoom.
  view.ZoomAbout(pointer, 4);
  EXPECT_DOUBLE_EQ(view.scale(), 4);
  ExpectNear(view.ToDrawing(pointer), under);
  view.ZoomAbout(pointer, 0.125);
  ExpectNear(view.ToDrawing(pointer), under);

  const Point before = view.ToScreen({37, -12});
  view.Pan(25, -40);
  ExpectNear(view.ToScreen({37, -12}), {before.x + 25, before.y - 40});
  for (const Point screen : {Point{0, 0}, Point{799, 599}, Point{-30, 1000}})
    ExpectNear(view.ToScreen(view.ToDrawing(screen)), screen);
}

TEST(ViewTransformTest, FitShowsTheWholeBoxCentred) {
  ViewTransform view({0, 0}, 1, 1000, 500);
  Box box;
  box.Add(Point{1000, 2000});
  box.Add(Point{5000, 3000});
  view.Fit(box);
  ExpectNear(view.center(), {3000, 2500});
  // The box is 4000 by 1000; 500 pixels high limits the scale to 0.5 before the margin.
  EXPECT_LT(view.scale(), 0.25);
  // The 1000 pixel width over 4000 units allows only 0.25, the tighter bound, so the margin brings
  // the scale just below it.
  EXPECT_GT(view.scale(), 0.2);
  const Box visible = view.Visible();
  EXPECT_TRUE(visible.Contains(box.min));
  EXPECT_TRUE(visible.Contains(box.max));

  const ViewTransform kept = view;
  view.Fit(Box{});  // an empty drawing keeps the view
  ExpectNear(view.center(), kept.center());
}

TEST(GridIndexTest, FindsWhatMeetsTheBoxOnceInDrawingOrder) {
  Box bounds;
  bounds.Add(Point{0, 0});
  bounds.Add(Point{1000, 1000});
  GridIndex grid;
  grid.Reset(bounds, 10);
  const auto box = [](double x0, double y0, double x1, double y1) {
    Box b;
    b.Add(Point{x0, y0});
    b.Add(Point{x1, y1});
    return b;
  };
  grid.Insert(0, box(10, 10, 20, 20));
  grid.Insert(1, box(500, 500, 700, 520));  // over several cells: once
  grid.Insert(2, box(900, 900, 950, 950));
  grid.Insert(3, box(0, 0, 1000, 1000));  // over every cell: kept aside, always found
  grid.Insert(5, Box{});                  // nothing to find (and item 4 never came)
  grid.Build();
  // Item 0 (10..20) and the item kept aside meet this corner; ids come back ascending and each
  // once.
  EXPECT_EQ(grid.Query(box(0, 0, 50, 50)), (std::vector<std::uint32_t>{0, 3}));
  EXPECT_EQ(grid.Query(box(450, 450, 800, 800)), (std::vector<std::uint32_t>{1, 3}));
  EXPECT_EQ(grid.Query(box(2000, 2000, 3000, 3000)), (std::vector<std::uint32_t>{}));
  EXPECT_EQ(grid.Query(box(-10, -10, 2000, 2000)), (std::vector<std::uint32_t>{0, 1, 2, 3})) << "the whole grid";
  EXPECT_EQ(grid.Query(box(0, 0, 600, 600)), (std::vector<std::uint32_t>{0, 1, 3})) << "many of the items";
}

}  // namespace
}  // namespace bexel::viewer
