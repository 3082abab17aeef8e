/*
 * Checks that a bitmap control shows its bitmap resource at the bitmap's own 72-by-72 size. It
 * also checks that an id with no bitmap makes the constructor throw IException and leaves no label
 * in the frame.
 */
#include "ids.h"
#include "ibitmapcontrol.h"
#include "iexception.h"
#include "iframewindow.h"

#include <QLabel>
#include <QWidget>
#include <gtest/gtest.h>

TEST(IBitmapControl, ShowsTheBitmapResourceAtItsOwnSize) {
  IFrameWindow frame(ids::window::mainFrame);
  IBitmapControl control(ids::window::panelBitmap, &frame, &frame, ids::window::panelBitmap);
  auto *label = qobject_cast<QLabel *>(control.widget());
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->pixmap().size(), QSize(72, 72));
  EXPECT_EQ(control.size(), (ISize{72, 72}));
  EXPECT_EQ(label->sizeHint(), QSize(72, 72));
}

TEST(IBitmapControl, AMissingBitmapThrowsAndLeavesNoWindow) {
  IFrameWindow frame(ids::window::mainFrame);
  EXPECT_THROW(IBitmapControl(1, &frame, &frame, 1), IException);
  EXPECT_TRUE(frame.widget()->findChildren<QLabel *>().isEmpty());
}
