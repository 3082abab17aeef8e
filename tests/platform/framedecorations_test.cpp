// A frame's title bar carries the buttons of its style and no others.

#include "ids.h"
#include "iframewindow.h"

#include <QWidget>
#include <gtest/gtest.h>

TEST(FrameDecorations, AreTheButtonsOfTheStyleOnly) {
  constexpr Qt::WindowFlags buttons = Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                                      Qt::WindowMinimizeButtonHint |
                                      Qt::WindowMaximizeButtonHint;
  IFrameWindow main(ids::window::mainFrame);
  EXPECT_EQ(main.widget()->windowFlags() & buttons, buttons);
  // A dialog's title bar has no buttons.
  IFrameWindow dialog(ids::dialog::about, IFrameWindow::dialogResource, IWindow::desktopWindow());
  const Qt::WindowFlags flags = dialog.widget()->windowFlags();
  EXPECT_TRUE(flags & Qt::WindowTitleHint);
  EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
  EXPECT_FALSE(flags & buttons);
}
