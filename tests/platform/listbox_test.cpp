/*
 * Tests an IListBox with multiple selection that sits in a cell of an IMultiCellCanvas, which is
 * the client of a shown frame. A NotificationLog attached to the canvas records each selection and
 * enter notification by control id. For selections it also records the list's first selected index
 * at that moment. Tests act on the list through the program's calls or through Qt mouse and key
 * events on its QListWidget, then compare what the handler logged.
 */
#include "ids.h"
#include "ilistbox.h"
#include "iexception.h"
#include "iframewindow.h"
#include "ihandler.h"
#include "imulticellcanvas.h"

#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace {

class NotificationLog : public ISelectHandler {
public:
  std::vector<std::string> log;
  std::vector<unsigned long> selectedWhenNotified;
  IBaseListBox *list = nullptr;

protected:
  bool handleSelection(IControlEvent &event) override {
    log.push_back("selection " + std::to_string(event.controlId()));
    // Reading the selection inside the handler shows whether the list had already changed when it
    // notified. The value is 0 while list is unset.
    selectedWhenNotified.push_back(list ? list->selection() : 0);
    return true;
  }
  bool handleEnter(IControlEvent &event) override {
    log.push_back("enter " + std::to_string(event.controlId()));
    return true;
  }
};

// A shown frame with a canvas that owns a multiple-selection list box.
class ListBoxTest : public testing::Test {
protected:
  // The handler is attached before the items are added, so any notification sent by filling would
  // be logged.
  ListBoxTest() {
    frame.setClient(&canvas);
    list = new IListBox(ids::window::targetList, &canvas, &canvas, {},
                        IListBox::defaultStyle() | IListBox::multipleSelect);
    list->setAutoDeleteObject();
    canvas.addToCell(list, 1, 1);
    handler.list = list;
    handler.handleEventsFor(&canvas);
    frame.sizeTo({300, 300});
    frame.show();
    QApplication::processEvents();
    // addAscending puts each name at its sorted place, whatever order the names arrive in.
    for (const char *name : {"Meter (m)", "Kilometer (km)", "Zoll (in)", "Ångström (Å)"})
      list->addAscending(name);
  }

  QListWidget *widget() const { return qobject_cast<QListWidget *>(list->widget()); }
  // Clicks the centre of the row's rectangle within the viewport, which is the part of the view
  // that receives mouse events.
  void clickItem(int row) {
    QTest::mouseClick(widget()->viewport(), Qt::LeftButton, {},
                      widget()->visualItemRect(widget()->item(row)).center());
  }
  std::vector<bool> selected() const {
    std::vector<bool> flags;
    for (unsigned long i = 0; i < list->count(); ++i)
      flags.push_back(list->isSelected(i));
    return flags;
  }

  IFrameWindow frame{ids::window::mainFrame};
  IMultiCellCanvas canvas{1, &frame, &frame};
  IListBox *list = nullptr;
  NotificationLog handler;
};

} // namespace

TEST_F(ListBoxTest, ItemsAreSortedAndFillingNotifiesNothing) {
  std::vector<std::string> texts;
  for (unsigned long i = 0; i < list->count(); ++i)
    texts.push_back(list->itemText(i).toUtf8());
  EXPECT_EQ(texts, (std::vector<std::string>{"Ångström (Å)", "Kilometer (km)", "Meter (m)",
                                             "Zoll (in)"}));
  EXPECT_EQ(list->selection(), IListBox::notFound);
  list->select(1);
  handler.log.clear();
  list->removeAll();
  EXPECT_EQ(list->count(), 0u);
  EXPECT_TRUE(handler.log.empty());
}

TEST_F(ListBoxTest, AClickTogglesOneItemAndNotifiesTheOwner) {
  EXPECT_EQ(widget()->selectionMode(), QAbstractItemView::MultiSelection);
  EXPECT_EQ(widget()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  clickItem(2);
  clickItem(0);
  EXPECT_EQ(selected(), (std::vector<bool>{true, false, true, false}));
  EXPECT_EQ(list->selection(), 0u); // the first selected item
  clickItem(0);
  EXPECT_EQ(selected(), (std::vector<bool>{false, false, true, false}));
  // Three clicks give three notifications, whether a click selects or deselects.
  EXPECT_EQ(handler.log, (std::vector<std::string>(3, "selection " + std::to_string(ids::window::targetList))));
}

TEST_F(ListBoxTest, TheProgramsSelectionsNotifyBeforeTheyReturn) {
  list->select(3);
  // The handler already saw 3 as selected, so the list changes before it notifies.
  EXPECT_EQ(handler.selectedWhenNotified, (std::vector<unsigned long>{3}));
  list->selectAll();
  EXPECT_EQ(selected(), (std::vector<bool>{true, true, true, true}));
  list->select(0, false);
  // select(0, false) deselects row 0, leaving rows 1 to 3 selected, and the first of them is 1.
  EXPECT_EQ(list->selection(), 1u);
  list->deselectAll();
  EXPECT_EQ(list->selection(), IListBox::notFound);
  // select, selectAll, select(0, false) and deselectAll each notify once, 4 notifications in all.
  EXPECT_EQ(handler.log.size(), 4u);
}

// Past the end, isSelected answers false while itemText and select throw, and none of them
// notifies.
TEST_F(ListBoxTest, IndexesPastTheLastItem) {
  EXPECT_FALSE(list->isSelected(4));
  EXPECT_FALSE(list->isSelected(IListBox::notFound));
  EXPECT_THROW(list->itemText(4), IException);
  EXPECT_THROW(list->select(4), IException);
  EXPECT_TRUE(handler.log.empty());
}

TEST_F(ListBoxTest, EnterAndADoubleClickGoToTheEnterHook) {
  widget()->setFocus();
  QTest::keyClick(widget(), Qt::Key_Return);
  const QPoint centre = widget()->visualItemRect(widget()->item(1)).center();
  // A double click as the window system delivers it: a click, then the
  // second press as a double click.
  QTest::mouseClick(widget()->viewport(), Qt::LeftButton, {}, centre);
  QTest::mouseDClick(widget()->viewport(), Qt::LeftButton, {}, centre);
  // Return and the double click each give one enter notification. The single click before the
  // double click is counted as selection, not as enter.
  EXPECT_EQ(std::count(handler.log.begin(), handler.log.end(), "enter " + std::to_string(ids::window::targetList)), 2);
}
