#include "ids.h"
#include "iapplication.h"
#include "iexception.h"
#include "iframewindow.h"
#include "ihandler.h"
#include "iwindow.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The smallest window: a plain widget.
class PlainWindow : public IWindow {
public:
  PlainWindow(unsigned long id, IWindow *parent, IWindow *owner, int *deletions = nullptr)
      : m_deletions(deletions) {
    initialize(new QWidget(widgetForParent(parent)), id, parent, owner);
  }
  ~PlainWindow() override {
    if (m_deletions)
      ++*m_deletions;
  }

private:
  int *m_deletions;
};

class RecordingHandler : public ICommandHandler {
public:
  RecordingHandler(std::string name, std::vector<std::string> &log, bool handles)
      : m_name(std::move(name)), m_log(log), m_handles(handles) {}

protected:
  bool handleCommand(ICommandEvent &event) override {
    m_log.push_back(m_name + ":" + std::to_string(event.commandId()));
    return m_handles;
  }

private:
  std::string m_name;
  std::vector<std::string> &m_log;
  bool m_handles;
};

} // namespace

TEST(IWindow, AutoDeleteObjectsGoWithTheirWindowAndNothingIsDeletedTwice) {
  int deletions = 0;
  auto *top = new PlainWindow(1, nullptr, nullptr, &deletions);
  auto *child = new PlainWindow(2, top, top, &deletions);
  auto *grandChild = new PlainWindow(3, child, child, &deletions);
  child->setAutoDeleteObject();
  grandChild->setAutoDeleteObject();
  PlainWindow member(4, top, top, &deletions); // not marked: outlives its window

  delete top;
  EXPECT_EQ(deletions, 3); // top, child, grandChild
  EXPECT_FALSE(member.isValid());
}

TEST(IWindow, DeletingAnObjectDestroysItsWindowOnce) {
  int deletions = 0;
  PlainWindow top(1, nullptr, nullptr);
  auto *child = new PlainWindow(2, &top, &top, &deletions);
  child->setAutoDeleteObject();
  QWidget *childWidget = child->widget();
  delete child;
  EXPECT_EQ(deletions, 1);
  EXPECT_TRUE(top.widget()->findChildren<QWidget *>().empty());
  EXPECT_EQ(IWindow::windowFor(childWidget), nullptr);
}

TEST(IHandler, HandlersAreAskedNewestFirstUntilOneHandlesTheEvent) {
  PlainWindow window(1, nullptr, nullptr);
  std::vector<std::string> log;
  RecordingHandler oldest("oldest", log, true);
  RecordingHandler middle("middle", log, false);
  RecordingHandler newest("newest", log, false);
  oldest.handleEventsFor(&window);
  middle.handleEventsFor(&window);
  newest.handleEventsFor(&window);

  ICommandEvent event(&window, 7);
  EXPECT_TRUE(window.dispatch(event));
  EXPECT_EQ(log, (std::vector<std::string>{"newest:7", "middle:7", "oldest:7"}));

  log.clear();
  oldest.stopHandlingEventsFor(&window);
  ICommandEvent unhandled(&window, 8);
  EXPECT_FALSE(window.dispatch(unhandled));
  EXPECT_EQ(log, (std::vector<std::string>{"newest:8", "middle:8"}));
}

TEST(IHandler, AHandlerDestroyedBeforeItsWindowIsDetached) {
  PlainWindow window(1, nullptr, nullptr);
  std::vector<std::string> log;
  {
    RecordingHandler gone("gone", log, true);
    gone.handleEventsFor(&window);
  }
  ICommandEvent event(&window, 1);
  EXPECT_FALSE(window.dispatch(event));
  EXPECT_TRUE(log.empty());
}

TEST(ICurrentApplication, AnExceptionOfAHandlerEndsTheLoopAndLeavesTheRunOperation) {
  QTimer::singleShot(0, [] { dispatchGuarded([] { throw IException("im Handler"); }); });
  QTimer::singleShot(0, [] { dispatchGuarded([] { throw std::runtime_error("second"); }); });
  try {
    IApplication::current().run();
    FAIL() << "run returned normally";
  } catch (const IException &exception) {
    EXPECT_EQ(exception.text(), IString("im Handler"));
  }
  EXPECT_FALSE(IApplication::current().hasPendingException());
}

TEST(IFrameWindow, IsShownOnceAtItsPlaceAndWholeSizeWithoutLaterResizing) {
  // The whole window's geometry on screen when the window is first shown,
  // and every change after that.
  class Watcher : public QObject {
  public:
    QRect shownAt;
    std::vector<QRect> changes;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
      const QWindow *window = static_cast<QWidget *>(watched)->windowHandle();
      if (event->type() == QEvent::Show && shownAt.isNull())
        shownAt = window->frameGeometry();
      else if (!shownAt.isNull() && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        changes.push_back(window->frameGeometry());
      return false;
    }
  };
  const IPoint places[] = {{222, 134}, {-2, 50}, {110, -1}};
  for (const IPoint &place : places) {
    IFrameWindow frame(ids::window::mainFrame);
    frame.moveTo(place);
    frame.sizeTo({580, 500});
    // Before it is shown, the frame already reports where and how large it
    // will be.
    EXPECT_EQ(frame.position(), place);
    EXPECT_EQ(frame.size(), (ISize{580, 500}));
    Watcher watcher;
    frame.widget()->installEventFilter(&watcher);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.widget()));
    QApplication::processEvents();
    EXPECT_EQ(frame.position(), place);
    EXPECT_EQ(frame.size(), (ISize{580, 500}));
    // The window system's decorations are part of the size.
    EXPECT_NE(frame.widget()->frameGeometry(), frame.widget()->geometry());
    EXPECT_EQ(frame.widget()->frameGeometry(), QRect(place.x, place.y, 580, 500)) << place.x;
    EXPECT_EQ(watcher.shownAt, QRect(place.x, place.y, 580, 500)) << place.x;
    EXPECT_TRUE(watcher.changes.empty()) << place.x << ": " << watcher.changes.size();
  }
}

TEST(IFrameWindow, TitleComesFromTheStringTableAndCloseIsHandledByTheLoop) {
  IFrameWindow frame(ids::window::mainFrame);
  EXPECT_FALSE(frame.isVisible());
  EXPECT_EQ(frame.widget()->windowTitle(), QString("Metrona 1.21"));
  PlainWindow client(2, &frame, &frame);
  frame.setClient(&client);
  frame.sizeTo({300, 200});
  frame.show();
  QApplication::processEvents();
  // The size is the whole window's, the window manager's decorations
  // included; the client fills what is inside.
  EXPECT_EQ(frame.size(), (ISize{300, 200}));
  EXPECT_EQ(client.widget()->size(), frame.widget()->size());

  frame.close();
  EXPECT_TRUE(frame.isValid()); // only posted
  QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(frame.isValid());
  EXPECT_FALSE(client.isValid());
}
