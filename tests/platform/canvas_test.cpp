#include "ids.h"
#include "iapplication.h"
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
#include <gtest/gtest.h>

#include <string>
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
