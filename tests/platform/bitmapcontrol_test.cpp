#include "ibitmapcontrol.h"
#include "iexception.h"
#include "iframewindow.h"

#include <QLabel>
#include <QWidget>
#include <gtest/gtest.h>

TEST(IBitmapControl, ShowsTheBitmapResourceAtItsOwnSize) {
  IFrameWindow frame(4096);
  IBitmapControl control(8224, &frame, &frame, 8224);
  auto *label = qobject_cast<QLabel *>(control.widget());
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->pixmap().size(), QSize(72, 72));
  EXPECT_EQ(control.size(), (ISize{72, 72}));
  EXPECT_EQ(label->sizeHint(), QSize(72, 72));
}

TEST(IBitmapControl, AMissingBitmapThrowsAndLeavesNoWindow) {
  IFrameWindow frame(4096);
  EXPECT_THROW(IBitmapControl(1, &frame, &frame, 1), IException);
  EXPECT_TRUE(frame.widget()->findChildren<QLabel *>().isEmpty());
}
