// Where a window opens beside another one: the help window beside the main
// window (580 × 500) on desktops of several sizes.

#include "windowplacement.h"

#include <gtest/gtest.h>

#include <ostream>

// How GoogleTest shows a rectangle.
static void PrintTo(const IRectangle &r, std::ostream *out) {
  *out << r.size.width << " x " << r.size.height << " at (" << r.position.x << ", "
       << r.position.y << ")";
}

TEST(PlaceBeside, RightElseLeftElseWhereItCoversTheLeastAlwaysOnTheDesktop) {
  const ISize help{524, 424};
  struct Case {
    const char *name;
    IRectangle area;
    IPoint owner; // the main window's upper-left corner; it is 580 × 500
    IRectangle expected;
  };
  const Case cases[] = {
      {"room on the right", {{0, 0}, {1920, 1080}}, {670, 290}, {{1250, 290}, help}},
      {"room on the left only", {{0, 0}, {1920, 1080}}, {1300, 200}, {{776, 200}, help}},
      {"right, kept above the lower edge", {{0, 0}, {1280, 1024}}, {100, 700}, {{680, 600}, help}},
      {"right, below a panel at the top", {{0, 30}, {1280, 994}}, {20, 10}, {{600, 30}, help}},
      {"main window partly off the left edge", {{0, 0}, {1024, 768}}, {-300, 100}, {{280, 100}, help}},
      {"main window partly off the right edge", {{0, 0}, {1024, 768}}, {700, 100}, {{176, 100}, help}},
      // No room beside it: the upper right corner covers the least.
      {"centred on 1024 x 768", {{0, 0}, {1024, 768}}, {222, 134}, {{500, 0}, help}},
      {"centred on 800 x 600", {{0, 0}, {800, 600}}, {110, 50}, {{276, 0}, help}},
      // Room below the main window but on neither side.
      {"room below", {{0, 0}, {1024, 1200}}, {222, 50}, {{500, 776}, help}},
      // A desktop smaller than the help window bounds its size.
      {"desktop of 640 x 400", {{0, 0}, {640, 400}}, {30, -50}, {{116, 0}, {524, 400}}},
  };
  for (const Case &c : cases) {
    const IRectangle owner{c.owner, {580, 500}};
    const IRectangle placed = placeBeside(owner, help, c.area);
    EXPECT_EQ(placed, c.expected) << c.name;
    // Always on the desktop.
    EXPECT_GE(placed.position.x, c.area.position.x) << c.name;
    EXPECT_GE(placed.position.y, c.area.position.y) << c.name;
    EXPECT_LE(placed.position.x + placed.size.width, c.area.position.x + c.area.size.width) << c.name;
    EXPECT_LE(placed.position.y + placed.size.height, c.area.position.y + c.area.size.height) << c.name;
  }
}
