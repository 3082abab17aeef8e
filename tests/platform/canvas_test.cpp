#include "ids.h"
#include "iapplication.h"
#include "ientryfield.h"
#include "iexception.h"
#include "iframewindow.h"
#include "ihandler.h"
#include "imulticellcanvas.h"
#include "ipushbutton.h"
#include "isplitcanvas.h"
#include "istatictext.h"
#include "iviewport.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace {

class CommandLog : public ICommandHandler {
public:
  CommandLog(std::string name, std::vector<std::string> &log, bool handles)
      : m_name(std::move(name)), m_log(log), m_handles(handles) {}
  bool throws = false;

protected:
  bool handleCommand(ICommandEvent &event) override {
    m_log.push_back(m_name + ":" + std::to_string(event.commandId()));
    if (throws)
      throw IException("im Befehl");
    return m_handles;
  }

private:
  std::string m_name;
  std::vector<std::string> &m_log;
  bool m_handles;
};

// The converter's nesting: a split canvas holding a view port holding a
// multi-cell canvas with a push button, shown in a frame.
class NestedCanvasTest : public testing::Test {
protected:
  NestedCanvasTest() {
    viewPort->setAutoDeleteObject();
    cells->setAutoDeleteObject();
    button->setAutoDeleteObject();
    button->setText("Ausführen");
    cells->addToCell(button, 2, 2, 3, 2);
    frame.setClient(&split);
    frame.sizeTo({400, 300});
    frame.show();
    QApplication::processEvents();
  }
  QPushButton *qbutton() const { return qobject_cast<QPushButton *>(button->widget()); }

  IFrameWindow frame{ids::window::mainFrame};
  ISplitCanvas split{ids::window::converterPanel, &frame, &frame};
  IViewPort *viewPort = new IViewPort(ids::window::viewPort, &split, &split);
  IMultiCellCanvas *cells = new IMultiCellCanvas(ids::window::fieldCanvas, viewPort, viewPort);
  IPushButton *button = new IPushButton(ids::window::executeButton, cells, cells);
  std::vector<std::string> log;
};

} // namespace

TEST_F(NestedCanvasTest, AButtonsCommandRisesThroughTheCanvasesToTheFirstHandlerThatTakesIt) {
  CommandLog atSplit("split", log, true);
  CommandLog atCells("cells", log, false);
  atSplit.handleEventsFor(&split);
  atCells.handleEventsFor(cells);
  QTest::mouseClick(qbutton(), Qt::LeftButton);
  EXPECT_EQ(log, (std::vector<std::string>{"cells:" + std::to_string(ids::command::execute), "split:" + std::to_string(ids::command::execute)}));

  // The split canvas's owner, the frame, gets what nobody took.
  atSplit.stopHandlingEventsFor(&split);
  CommandLog atFrame("frame", log, true);
  atFrame.handleEventsFor(&frame);
  log.clear();
  QTest::mouseClick(qbutton(), Qt::LeftButton);
  EXPECT_EQ(log, (std::vector<std::string>{"cells:" + std::to_string(ids::command::execute), "frame:" + std::to_string(ids::command::execute)}));
}

TEST_F(NestedCanvasTest, AnExceptionOfTheCommandHandlerIsKeptForTheLoop) {
  CommandLog atSplit("split", log, true);
  atSplit.throws = true;
  atSplit.handleEventsFor(&split);
  QTest::mouseClick(qbutton(), Qt::LeftButton);
  EXPECT_EQ(log, (std::vector<std::string>{"split:" + std::to_string(ids::command::execute)}));
  ASSERT_TRUE(IApplication::current().hasPendingException());
  EXPECT_THROW(IApplication::current().rethrowPendingException(), IException);
}

TEST_F(NestedCanvasTest, TheViewPortFillsTheSplitCanvasAndScrollsOnlyWhenTheViewIsLarger) {
  EXPECT_EQ(viewPort->size(), split.size());
  auto *area = qobject_cast<QAbstractScrollArea *>(viewPort->widget());
  ASSERT_NE(area, nullptr);
  EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
  EXPECT_FALSE(area->verticalScrollBar()->isVisible());
  // The view fills the view port; the button keeps its place and size.
  EXPECT_EQ(cells->size(), viewPort->size());
  EXPECT_EQ(button->position(), (IPoint{10, 10}));
  EXPECT_EQ(button->size().height, qbutton()->sizeHint().height());

  // A label wider than the frame: only the horizontal scroll bar appears.
  auto *wide = new IStaticText(1, cells, cells);
  wide->setAutoDeleteObject();
  wide->setText(IString(std::string(200, 'x')));
  cells->addToCell(wide, 1, 5);
  QApplication::processEvents();
  EXPECT_TRUE(area->horizontalScrollBar()->isVisible());
  EXPECT_FALSE(area->verticalScrollBar()->isVisible());
  EXPECT_GT(cells->size().width, viewPort->size().width);
  EXPECT_EQ(wide->text(), IString(std::string(200, 'x')));
}

TEST(CanvasFocus, GoesToTheFirstControlThatTabReachesThroughNestedCanvases) {
  IFrameWindow frame{ids::window::mainFrame};
  frame.setFocus(); // asked for before the frame has a client
  frame.sizeTo({400, 300});
  frame.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(frame.widget()));

  ISplitCanvas split{1, &frame, &frame};
  auto *viewPort = new IViewPort(2, &split, &split);
  auto *cells = new IMultiCellCanvas(3, viewPort, viewPort);
  // Before the first control that takes the focus: a canvas without
  // controls, a static text, a hidden and a disabled field and one that Tab
  // does not reach.
  auto *empty = new IMultiCellCanvas(4, cells, cells);
  auto *label = new IStaticText(5, cells, cells);
  auto *hidden = new IEntryField(6, cells, cells, {}, IEntryField::defaultStyle() & ~IEntryField::visible);
  auto *disabled = new IEntryField(7, cells, cells);
  disabled->widget()->setEnabled(false);
  auto *noTabStop = new IEntryField(8, cells, cells, {}, IEntryField::defaultStyle() & ~IEntryField::tabStop);
  auto *first = new IEntryField(9, cells, cells);
  auto *second = new IEntryField(10, cells, cells);
  unsigned long row = 1;
  for (IWindow *window : std::initializer_list<IWindow *>{empty, label, hidden, disabled, noTabStop, first, second}) {
    window->setAutoDeleteObject();
    cells->addToCell(window, 1, row++);
  }
  viewPort->setAutoDeleteObject();
  cells->setAutoDeleteObject();

  // The frame had the focus: its new client gets it.
  frame.setClient(&split);
  QApplication::processEvents();
  EXPECT_EQ(QApplication::focusWidget(), first->widget());

  // Focus given to the frame or a canvas, by the program or by the window
  // system, goes the same way.
  const std::pair<const char *, std::function<void()>> givers[] = {
      {"frame", [&] { frame.setFocus(); }},
      {"split canvas", [&] { split.setFocus(); }},
      {"cell canvas", [&] { cells->setFocus(); }},
      {"view port's widget", [&] { viewPort->widget()->setFocus(Qt::OtherFocusReason); }},
      {"frame's widget", [&] { frame.widget()->setFocus(Qt::ActiveWindowFocusReason); }},
  };
  for (const auto &[name, give] : givers) {
    second->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), second->widget());
    give();
    EXPECT_EQ(QApplication::focusWidget(), first->widget()) << name;
  }
  // A canvas without a control that takes it keeps the focus.
  empty->setFocus();
  EXPECT_EQ(QApplication::focusWidget(), empty->widget());

  // Tab passes the canvases and the controls it does not reach by.
  first->setFocus();
  QTest::keyClick(frame.widget()->windowHandle(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), second->widget());
  QTest::keyClick(frame.widget()->windowHandle(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), first->widget());
}
