// The main window opens the product information dialog and the reference
// notebooks by menu and by key, each modally, and destroys it afterwards.

#include "fixturefiles.h"
#include "ids.h"
#include "iframewindow.h"
#include "menuaction.h"
#include "messageboxrecorder.h"
#include "unitsclient.h"
#include "unitsframe.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

struct Opening {
  unsigned long command;
  Qt::Key key; // with Alt; Qt::Key_unknown for none
  QString title;
};

const Opening openings[] = {
    {ids::command::showPrefixes, Qt::Key_V, "Dezimalvorsätze"},
    {ids::command::showSiUnits, Qt::Key_B, "SI-Basiseinheiten"},
    {ids::command::showConstants, Qt::Key_F, "Fundamentalkonstanten (CODATA 1999)"},
    {ids::command::productInformation, Qt::Key_unknown, "Produktinformation"},
};

class DialogCommands : public testing::Test {
protected:
  DialogCommands() {
    std::filesystem::copy_file(std::filesystem::path(METRONA_SOURCE_DIR) / "data" / "metrona.hlp",
                               dir.path() / "metrona.hlp");
    std::filesystem::copy_file(std::filesystem::path(METRONA_SOURCE_DIR) / "data" / "metrona.unt",
                               dir.path() / "metrona.unt");
    ITheDesktopWindow::setSizeForTesting({1024, 768});
    frame = std::make_unique<UnitsFrame>(ids::window::mainFrame);
    // The commands act once the converter panel is the frame's client.
    client = std::make_unique<UnitsClient>(ids::window::converterPanel, frame.get(), frame.get());
    frame->setClient(client.get());
    QApplication::processEvents();
  }
  ~DialogCommands() override {
    client.reset();
    ITheDesktopWindow::setSizeForTesting({0, 0});
  }

  /// Once the modal run of the dialog has begun: records what it is and
  /// ends it with end.
  void whenOpen(std::function<void(IFrameWindow &)> end, int attempts = 100) {
    QTimer::singleShot(0, [this, end, attempts] {
      QWidget *modal = QApplication::activeModalWidget();
      auto *dialog = modal ? dynamic_cast<IFrameWindow *>(IWindow::windowFor(modal)) : nullptr;
      if (!dialog) {
        if (attempts > 0)
          whenOpen(end, attempts - 1);
        return; // the test fails on what it has seen
      }
      seen.push_back({modal->windowTitle(), dialog->owner() == frame.get(),
                      dialog->parent() == IWindow::desktopWindow(), dialog->isVisible()});
      end(*dialog);
    });
  }

  /// The windows on the desktop with this title.
  static int windowsTitled(const QString &title) {
    int count = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
      count += widget->windowTitle() == title ? 1 : 0;
    return count;
  }

  struct Seen {
    QString title;
    bool ownedByFrame;
    bool onDesktop;
    bool visible;
  };

  TemporaryCurrentDir dir;
  MessageBoxRecorder boxes;
  std::unique_ptr<UnitsFrame> frame;
  std::unique_ptr<UnitsClient> client;
  std::vector<Seen> seen;
};

void pressOk(IFrameWindow &dialog) {
  for (QWidget *child : dialog.widget()->findChildren<QWidget *>())
    if (IWindow *window = IWindow::windowFor(child); window && window->id() == ids::command::ok)
      QTest::mouseClick(child, Qt::LeftButton);
}

void pressEsc(IFrameWindow &dialog) {
  QWidget *focus = dialog.widget()->focusWidget();
  QTest::keyClick(focus ? focus : dialog.widget(), Qt::Key_Escape);
}

} // namespace

TEST_F(DialogCommands, MenuItemsAndKeysOpenTheirDialogModallyOwnedByTheMainWindow) {
  for (const Opening &o : openings) {
    SCOPED_TRACE(o.title.toStdString());
    seen.clear();
    whenOpen(pressOk);
    menuAction(*frame, o.command)->trigger();
    if (o.key != Qt::Key_unknown) {
      whenOpen(pressEsc);
      QApplication::processEvents();
      QTest::keyClick(QApplication::focusWidget(), o.key, Qt::AltModifier);
    }
    ASSERT_EQ(seen.size(), o.key != Qt::Key_unknown ? 2u : 1u);
    for (const Seen &s : seen) {
      EXPECT_EQ(s.title, o.title);
      EXPECT_TRUE(s.ownedByFrame);
      EXPECT_TRUE(s.onDesktop);
      EXPECT_TRUE(s.visible);
    }
    // The dialog is gone once the command has returned, and the main
    // window takes input again.
    EXPECT_EQ(windowsTitled(o.title), 0);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), frame->widget());
  }
  EXPECT_EQ(boxes.count(), 0u);
}

TEST_F(DialogCommands, AreHandledWhateverTheDialogsResult) {
  for (const Opening &o : openings)
    for (auto end : {pressOk, pressEsc}) {
      whenOpen(end);
      ICommandEvent event(frame.get(), o.command);
      EXPECT_TRUE(frame->handleCommand(event)) << o.title.toStdString();
    }
  EXPECT_EQ(seen.size(), 2 * std::size(openings));
}
