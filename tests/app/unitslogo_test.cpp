// The logo window: centred on the desktop, drawn before the pause, and
// closed by the first message loop that runs.

#include "ids.h"
#include "dossleep.h"
#include "iwindow.h"
#include "unitslogo.h"

#include <QApplication>
#include <QLabel>
#include <QWindow>
#include <gtest/gtest.h>

#include <vector>

namespace {

// The logo's pauses, and whether its window was on screen during each.
class SleepLog {
public:
  SleepLog() {
    m_previous = setSleeperForTesting([this](unsigned long milliseconds) {
      pauses.push_back(milliseconds);
      onScreen.push_back(logoOnScreen());
    });
  }
  ~SleepLog() { setSleeperForTesting(std::move(m_previous)); }

  static bool logoOnScreen() {
    for (QWidget *widget : QApplication::topLevelWidgets()) {
      IWindow *window = IWindow::windowFor(widget);
      if (window && window->id() == ids::dialog::logo)
        return widget->isVisible() && widget->windowHandle() &&
               widget->windowHandle()->isExposed();
    }
    return false;
  }

  std::vector<unsigned long> pauses;
  std::vector<bool> onScreen;

private:
  ISleeper m_previous;
};

class Logo : public testing::Test {
protected:
  ~Logo() override { ITheDesktopWindow::setSizeForTesting({0, 0}); }
  SleepLog sleeps;
};

} // namespace

TEST_F(Logo, IsCentredOnTheDesktopWithTruncatingHalvesAndNeverClamped) {
  struct Case {
    ISize desktop;
    IPoint position;
  };
  const Case cases[] = {
      {{1024, 768}, {312, 234}}, {{800, 600}, {200, 150}},  {{640, 480}, {120, 90}},
      {{1023, 767}, {311, 233}}, {{320, 200}, {-40, -50}},
  };
  for (const Case &c : cases) {
    ITheDesktopWindow::setSizeForTesting(c.desktop);
    UnitsLogo logo;
    EXPECT_EQ(logo.position(), c.position) << c.desktop.width << " x " << c.desktop.height;
    EXPECT_EQ(logo.size(), (ISize{400, 300}));
  }
}

TEST_F(Logo, IsOnScreenDuringItsPauseAndClosesInTheFirstLoop) {
  UnitsLogo logo;
  EXPECT_EQ(sleeps.pauses, std::vector<unsigned long>{1500});
  EXPECT_EQ(sleeps.onScreen, std::vector<bool>{true});
  auto *picture = logo.widget()->findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
  ASSERT_NE(picture, nullptr);

  EXPECT_TRUE(logo.isVisible()); // the close request waits for a loop
  QApplication::processEvents();
  EXPECT_FALSE(logo.isVisible());
}
