// The program from start to end: the order of its windows, a units file
// that cannot be read, and an exception that reaches the entry point.

#include "ids.h"
#include "dossleep.h"
#include "fixturefiles.h"
#include "iapplication.h"
#include "iexception.h"
#include "iframewindow.h"
#include "ihandler.h"
#include "iwindow.h"
#include "menuaction.h"
#include "messageboxrecorder.h"
#include "startup.h"

#include <QApplication>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

const std::filesystem::path dataDir = std::filesystem::path(METRONA_SOURCE_DIR) / "data";

IWindow *topLevelWindow(unsigned long id) {
  for (QWidget *widget : QApplication::topLevelWidgets())
    if (IWindow *window = IWindow::windowFor(widget); window && window->id() == id)
      return window;
  return nullptr;
}

bool visible(unsigned long id) {
  IWindow *window = topLevelWindow(id);
  return window && window->isVisible();
}

/// The windows of the program that still exist.
int programWindows() {
  int count = 0;
  for (QWidget *widget : QApplication::topLevelWidgets())
    if (IWindow::windowFor(widget))
      ++count;
  return count;
}

// Runs the program in a folder of its own without pauses, and does what a
// test asks with the main window once the message loop runs.
class Program : public testing::Test {
protected:
  Program() {
    std::filesystem::copy_file(dataDir / "metrona.hlp", dir.path() / "metrona.hlp");
    previousSleeper = setSleeperForTesting([this](unsigned long milliseconds) {
      log.push_back("sleep " + std::to_string(milliseconds) + (visible(ids::dialog::logo) ? ", logo shown" : ""));
    });
    QObject::connect(&poll, &QTimer::timeout, [this] {
      if (!IApplication::current().isRunning() || !inLoop)
        return;
      poll.stop();
      auto *frame = dynamic_cast<IFrameWindow *>(topLevelWindow(ids::window::mainFrame));
      ASSERT_NE(frame, nullptr);
      inLoop(*frame);
    });
    poll.start(5);
  }
  ~Program() override { setSleeperForTesting(std::move(previousSleeper)); }

  TemporaryCurrentDir dir;
  MessageBoxRecorder boxes{IMessageBox::cancel};
  std::vector<std::string> log;
  std::function<void(IFrameWindow &)> inLoop;
  QTimer poll;

private:
  ISleeper previousSleeper;
};

class Thrower : public ICommandHandler {
public:
  explicit Thrower(std::function<void()> action) : m_action(std::move(action)) {}

protected:
  bool handleCommand(ICommandEvent &) override {
    m_action();
    return true;
  }

private:
  std::function<void()> m_action;
};

} // namespace

TEST_F(Program, RunsUntilTheMainWindowIsClosedWithAltF4) {
  std::filesystem::copy_file(dataDir / "metrona.unt", dir.path() / "metrona.unt");
  inLoop = [this](IFrameWindow &frame) {
    log.push_back(std::string("loop") + (visible(ids::dialog::logo) ? ", logo shown" : ""));
    // The keyboard works at once: the category box has the focus.
    EXPECT_TRUE(QTest::qWaitForWindowActive(frame.widget()));
    const IWindow *focus = IWindow::windowFor(QApplication::focusWidget());
    log.push_back("focus " + (focus ? std::to_string(focus->id()) : std::string("none")));
    QTest::keyClick(frame.widget()->windowHandle(), Qt::Key_F4, Qt::AltModifier);
  };
  EXPECT_EQ(runMetrona(), 0);
  EXPECT_EQ(log, (std::vector<std::string>{"sleep 1500, logo shown", "loop",
                                           "focus " + std::to_string(ids::window::categoryBox)}));
  EXPECT_EQ(boxes.count(), 0u);
  EXPECT_EQ(programWindows(), 0);
}

TEST_F(Program, BeendenEndsTheProgramOnceItsHandlerHasReturned) {
  std::filesystem::copy_file(dataDir / "metrona.unt", dir.path() / "metrona.unt");
  inLoop = [this](IFrameWindow &frame) {
    menuAction(frame, ids::command::quit)->trigger();
    log.push_back(std::string("Beenden") + (visible(ids::window::mainFrame) ? ", still shown" : ""));
  };
  EXPECT_EQ(runMetrona(), 0);
  EXPECT_EQ(log, (std::vector<std::string>{"sleep 1500, logo shown", "Beenden, still shown"}));
  EXPECT_EQ(boxes.count(), 0u);
  EXPECT_EQ(programWindows(), 0);
}

TEST_F(Program, CommandsInTheBoxesOfTheStartUpDoNothing) {
  // Without a units file the panel's start-up shows boxes while the main
  // window is already shown, before the panel is its client.
  boxes.setWhileShown([this](const IMessageBox::Request &request) {
    auto *frame = dynamic_cast<IFrameWindow *>(topLevelWindow(ids::window::mainFrame));
    if (!frame || !frame->isVisible())
      return;
    for (unsigned long id : {ids::command::pasteValue, ids::command::searchUnit,
                             ids::command::deleteResults, ids::command::quit})
      menuAction(*frame, id)->trigger();
    QApplication::processEvents(); // what the box's loop does
    log.push_back(request.title.toUtf8() +
                  (visible(ids::window::mainFrame) ? ", main window shown" : ""));
  });
  inLoop = [this](IFrameWindow &frame) {
    log.push_back("loop");
    frame.close();
  };
  EXPECT_EQ(runMetrona(), 0);
  EXPECT_EQ(log, (std::vector<std::string>{"sleep 1500, logo shown",
                                           "Einheitendatei laden, main window shown",
                                           "Einheitendatei laden, main window shown",
                                           "Kategorie - Ausnahmebedingung, main window shown",
                                           "loop"}));
  EXPECT_EQ(boxes.count(), 3u);
  EXPECT_EQ(programWindows(), 0);
}

TEST_F(Program, WithoutAUnitsFileTheLogoGoesInTheFirstReadErrorBoxAndTheProgramRunsOn) {
  boxes.setWhileShown([this](const IMessageBox::Request &request) {
    const bool before = visible(ids::dialog::logo);
    QApplication::processEvents(); // what the box's loop does
    log.push_back(request.title.toUtf8() + (before ? ", logo shown" : "") +
                  (visible(ids::dialog::logo) ? ", logo still shown" : ""));
  });
  inLoop = [](IFrameWindow &frame) { frame.close(); };
  EXPECT_EQ(runMetrona(), 0);
  EXPECT_EQ(log, (std::vector<std::string>{"sleep 1500, logo shown",
                                           "Einheitendatei laden, logo shown",
                                           "Einheitendatei laden",
                                           "Kategorie - Ausnahmebedingung"}));
  EXPECT_EQ(boxes.boxes()[0], readErrorBox());
  EXPECT_EQ(programWindows(), 0);
}

TEST_F(Program, AnExceptionOfAHandlerIsReportedAfterEveryWindowIsGoneAndTheExitCodeIsZero) {
  std::filesystem::copy_file(dataDir / "metrona.unt", dir.path() / "metrona.unt");
  struct Case {
    std::function<void()> thrower;
    RecordedBox box;
  };
  const Case cases[] = {
      {[] { throw IException("Fehler im Handler", IException::recoverable); },
       {"Ausnahmebedingung!", "Fehler im Handler", IMessageBox::retryCancelButton,
        IMessageBox::errorIcon, false, 0}},
      {[] { throw IException("Fehler im Handler"); },
       {"Ausnahmebedingung!", "Fehler im Handler", IMessageBox::okButton,
        IMessageBox::errorIcon, false, 0}},
      {[] { throw std::bad_alloc(); },
       {"Ausnahmebedingung!", "nicht näher spezifizierbar", IMessageBox::okButton,
        IMessageBox::noIcon, true, 0}},
  };
  for (const Case &c : cases) {
    boxes.clear();
    int windowsDuringBox = -1;
    boxes.setWhileShown([&](const IMessageBox::Request &) { windowsDuringBox = programWindows(); });
    Thrower thrower(c.thrower);
    inLoop = [&](IFrameWindow &frame) {
      thrower.handleEventsFor(&frame);
      // Fenster > Standardgröße, from the menu
      for (QAction *action : frame.widget()->findChild<QMenuBar *>()->findChildren<QAction *>())
        if (action->data().toULongLong() == ids::command::defaultSize)
          action->trigger();
    };
    poll.start(5); // again: it stops once it has acted
    EXPECT_EQ(runMetrona(), 0);
    ASSERT_EQ(boxes.count(), 1u) << c.box.text;
    EXPECT_EQ(boxes.boxes()[0], c.box);
    EXPECT_EQ(windowsDuringBox, 0) << c.box.text;
  }
}
