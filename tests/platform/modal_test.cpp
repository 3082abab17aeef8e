// Nested loops: message boxes and modal frames run loops of their own, in
// which queued requests and commands are processed, and which an exception
// of a handler ends.

#include "commandlog.h"
#include "ids.h"
#include "iapplication.h"
#include "iexception.h"
#include "iframewindow.h"
#include "ihandler.h"
#include "imessagebox.h"
#include "iwindow.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The command is dispatched only when some loop processes timers, which here is the loop of a box
// or modal frame shown after the call, or the application's loop. The window and id are captured
// by value because the timer fires after postCommand has returned.
void postCommand(IWindow *window, unsigned long id) {
  QTimer::singleShot(0, [window, id] {
    dispatchGuarded([&] {
      ICommandEvent event(window, id);
      window->dispatch(event);
    });
  });
}

/// Presses the button of the window system's box once it is on screen.
void answerBoxLater(std::vector<std::string> &log) {
  // The 10 ms delay gives the box time to become the active modal widget. If no message box is
  // active when the timer fires, nothing is logged and nothing is pressed, so the expected log
  // entry is missing. The log is captured by reference and must outlive the timer.
  QTimer::singleShot(10, [&log] {
    if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
      log.push_back("box: " + box->text().toStdString());
      // Pressing Ok ends the box's own loop, so the show call that opened it returns.
      box->button(QMessageBox::Ok)->click();
    }
  });
}

} // namespace

TEST(NestedLoops, AMessageBoxProcessesQueuedClosesAndCommandsOfOtherWindows) {
  IFrameWindow logo(ids::dialog::logo, IFrameWindow::dialogResource, IWindow::desktopWindow());
  IFrameWindow frame(ids::window::mainFrame);
  logo.show();
  frame.show();
  CommandLog log;
  log.handleEventsFor(&frame);
  // The logo is closed before the box is shown; the checks below show that closing it ended no
  // loop and left the main frame visible.
  logo.close();
  postCommand(&frame, ids::command::defaultSize);
  std::vector<std::string> boxes;
  answerBoxLater(boxes);

  IMessageBox box(IWindow::desktopWindow());
  box.setTitle("Warnung");
  // Show blocks in the box's own loop. While it runs, the zero-delay command reaches the frame's
  // log, and after 10 ms the timer from answerBoxLater presses Ok.
  box.show("im Kasten", {IMessageBox::okButton, IMessageBox::warningIcon, true});

  EXPECT_EQ(boxes, std::vector<std::string>{"box: im Kasten"});
  EXPECT_FALSE(logo.isVisible());
  EXPECT_TRUE(frame.isVisible()); // the logo was not the last frame: no loop ended
  // The command posted before the box was handled inside the box's loop, before show returned.
  EXPECT_EQ(log.commands, std::vector<unsigned long>{ids::command::defaultSize});
}

TEST(NestedLoops, AnExceptionOfAHandlerEndsTheBoxAndLeavesItsShowOperation) {
  IFrameWindow frame(ids::window::mainFrame);
  // This handler throws for every command it is given.
  CommandLog log(true, [](unsigned long) { throw IException("im Kasten geworfen"); });
  log.handleEventsFor(&frame);
  // The command runs inside the box's loop; its exception leaves show, so FAIL is reached only if
  // show returns normally.
  postCommand(&frame, 1);
  try {
    IMessageBox(IWindow::desktopWindow()).show("Kasten", {});
    FAIL() << "show returned normally";
  } catch (const IException &exception) {
    EXPECT_EQ(exception.text(), IString("im Kasten geworfen"));
  }
  // A box shown afterwards runs its loop as usual (until it is answered).
  std::vector<std::string> boxes;
  answerBoxLater(boxes);
  // A second box proves that the earlier exception left no ended state behind: it waits until the
  // timer answers it.
  IMessageBox(IWindow::desktopWindow()).show("danach", {});
  EXPECT_EQ(boxes, std::vector<std::string>{"box: danach"});
}

TEST(NestedLoops, AModalFrameRunsUntilDismissedAndProcessesTheOwnersCommands) {
  IFrameWindow frame(ids::window::mainFrame);
  IFrameWindow dialog(ids::window::mainFrame, IFrameWindow::defaultStyle(), IWindow::desktopWindow(), &frame);
  // Command 2 dismisses the dialog with 7, which becomes the result of showModally.
  CommandLog log(true, [&](unsigned long id) {
    if (id == 2)
      dialog.dismiss(7);
  });
  log.handleEventsFor(&frame);
  postCommand(&frame, 1);
  // Command 2 is posted 5 ms later, inside the modal loop, so command 1 is logged first and the
  // dialog stays up until command 2 arrives.
  QTimer::singleShot(5, [&] { postCommand(&frame, 2); });
  EXPECT_EQ(dialog.showModally(), 7u);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(log.commands, (std::vector<unsigned long>{1, 2}));
}

// Command 1 opens the dialog modally inside the application's loop; command 2 then runs inside the
// dialog's loop and throws, which must end both loops.
TEST(NestedLoops, AnExceptionInAModalFrameEndsItsLoopAndTheApplicationsLoop) {
  IFrameWindow frame(ids::window::mainFrame);
  frame.show();
  IFrameWindow dialog(ids::window::mainFrame, IFrameWindow::defaultStyle(), IWindow::desktopWindow(), &frame);
  CommandLog handler(true, [&](unsigned long id) {
    if (id == 1)
      dialog.showModally();
    else
      throw std::runtime_error("im Dialog");
  });
  handler.handleEventsFor(&frame);
  postCommand(&frame, 1);
  QTimer::singleShot(5, [&] { postCommand(&frame, 2); });
  EXPECT_THROW(IApplication::current().run(), std::runtime_error);
  EXPECT_FALSE(dialog.isVisible());
  // Once run has thrown the exception out, none is left pending for a later loop.
  EXPECT_FALSE(IApplication::current().hasPendingException());
}

TEST(NestedLoops, AfterAnExceptionNoFurtherEventReachesTheProgramAndNoBoxIsShown) {
  IFrameWindow frame(ids::window::mainFrame);
  int boxesShown = 0;
  // setPresenter replaces how boxes are presented and returns the previous presenter, which is put
  // back at the end. This one only counts and answers ok, so a box would be seen without being
  // shown.
  IMessageBox::Presenter previous = IMessageBox::setPresenter([&](const IMessageBox::Request &) {
    ++boxesShown;
    return IMessageBox::ok;
  });
  CommandLog log(true, [](unsigned long id) {
    if (id == 1)
      throw IException("zuerst");
    IMessageBox(IWindow::desktopWindow()).show("danach", {});
  });
  log.handleEventsFor(&frame);
  postCommand(&frame, 1);
  // Both commands are processed in one batch; after command 1 throws, command 2 must not be
  // dispatched, so its box is never presented.
  postCommand(&frame, 2); // queued in the same batch as the first
  EXPECT_THROW(IApplication::current().run(), IException);
  EXPECT_EQ(log.commands, std::vector<unsigned long>{1});
  EXPECT_EQ(boxesShown, 0);
  IMessageBox::setPresenter(std::move(previous));
}

TEST(WindowSystemBox, ShowsItsTextAsPlainTextAndOnlyTheBeginningOfALongOne) {
  IFrameWindow frame(ids::window::mainFrame); // the window system is up
  const QString typed = QStringLiteral("<b>Meter</b>");
  struct Case {
    QString text;
    QString shown;
  };
  // In the long case the shown text is the 12 characters of typed plus 1011 x, that is 1023
  // characters, followed by an ellipsis, 1024 in all.
  const Case cases[] = {
      {typed, typed},
      {typed + QString(5000, QLatin1Char('x')),
       typed + QString(1023 - typed.size(), QLatin1Char('x')) + QChar(0x2026)},
  };
  for (const Case &c : cases) {
    QString shown;
    Qt::TextFormat format = Qt::AutoText;
    // The timer reads text and format before pressing Ok; shown and format are captured by
    // reference, and each case sets a fresh timer.
    QTimer::singleShot(10, [&] {
      if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
        shown = box->text();
        format = box->textFormat();
        box->button(QMessageBox::Ok)->click();
      }
    });
    IMessageBox().show(IString(c.text), {});
    EXPECT_EQ(shown, c.shown);
    // Plain text means the tags appear as typed instead of being rendered as bold.
    EXPECT_EQ(format, Qt::PlainText);
  }
}
