/*
 * Exercises a drop-down IComboBox on a multi-cell canvas inside a shown frame. A NotificationLog
 * attached to the canvas records every selection and enter notification. The tests fill the box by
 * sorted insertion and then change it in three ways: through select, through a click in the popup
 * list, and through typing in the entry part. Each test compares the log, the selection and the
 * item texts against what is expected.
 */
#include "ids.h"
#include "icombobox.h"
#include "iapplication.h"
#include "iexception.h"
#include "iframewindow.h"
#include "ihandler.h"
#include "imulticellcanvas.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Records the selection and enter notifications that reach a window.
class NotificationLog : public ISelectHandler {
public:
  // Holds "selection <id>" or "enter <id>" entries in the order the notifications arrive.
  std::vector<std::string> log;
  // An optional action run inside the selection hook, so a test can inspect the box during the
  // notification or throw from within it.
  std::function<void(IControlEvent &)> onSelection;

protected:
  bool handleSelection(IControlEvent &event) override {
    log.push_back("selection " + std::to_string(event.controlId()));
    if (onSelection)
      onSelection(event);
    // Returning true marks the notification as handled.
    return true;
  }
  bool handleEnter(IControlEvent &event) override {
    log.push_back("enter " + std::to_string(event.controlId()));
    return true;
  }
};

// A shown frame with a canvas that owns a drop-down combination box.
class ComboBoxTest : public testing::Test {
protected:
  ComboBoxTest() {
    frame.setClient(&canvas);
    // The drop-down type gives the box an editable entry part, which the typing test reaches
    // through lineEdit().
    box = new IComboBox(ids::window::categoryBox, &canvas, &canvas, {},
                        IComboBox::dropDownType | IComboBox::visible);
    // The box is heap-allocated and marked for auto deletion, so the fixture never deletes it
    // itself.
    box->setAutoDeleteObject();
    canvas.addToCell(box, 1, 1);
    handler.handleEventsFor(&canvas);
    frame.sizeTo({300, 200});
    frame.show();
    QApplication::processEvents();
  }

  // addAscending puts each name at its sorted place, so the order of the input list does not
  // decide the order of the items.
  void fill(const std::vector<const char *> &names) {
    for (const char *name : names)
      box->addAscending(name);
  }
  QComboBox *qbox() const { return qobject_cast<QComboBox *>(box->widget()); }
  std::vector<std::string> items() const {
    std::vector<std::string> texts;
    // Texts are read through the box and converted to UTF-8, so that umlauts compare equal to the
    // std::string literals.
    for (unsigned long i = 0; i < box->count(); ++i)
      texts.push_back(box->itemText(i).toUtf8());
    return texts;
  }

  IFrameWindow frame{ids::window::mainFrame};
  IMultiCellCanvas canvas{1, &frame, &frame};
  IComboBox *box = nullptr;
  NotificationLog handler;
};

} // namespace

TEST_F(ComboBoxTest, SortedInsertionFollowsGermanOrderAndNotifiesNothing) {
  fill({"Zeit", "Länge", "Masse", "Leistung", "Äquivalentdosis", "Beschleunigung"});
  // German order sorts Ä like A and ä like a. That puts Äquivalentdosis before Beschleunigung, and
  // Länge before Leistung because a comes before e.
  EXPECT_EQ(items(), (std::vector<std::string>{"Äquivalentdosis", "Beschleunigung", "Länge",
                                               "Leistung", "Masse", "Zeit"}));
  EXPECT_EQ(box->selection(), IComboBox::notFound); // inserting selects nothing
  box->removeAll();
  EXPECT_EQ(box->count(), 0u);
  EXPECT_TRUE(handler.log.empty());
}

TEST_F(ComboBoxTest, SelectRunsTheOwnersHookBeforeItReturns) {
  fill({"Zeit", "Länge", "Masse"});
  std::string seen;
  handler.onSelection = [&](IControlEvent &event) {
    EXPECT_EQ(event.controlWindow(), box);
    seen = box->itemText(box->selection()).toUtf8();
  };
  // The sorted items are Länge, Masse, Zeit, so index 1 is Masse. The hook already sees Masse as
  // the selection while select is still running.
  box->select(1);
  EXPECT_EQ(seen, "Masse");
  EXPECT_EQ(handler.log, (std::vector<std::string>{"selection " + std::to_string(ids::window::categoryBox)}));
  EXPECT_EQ(qbox()->currentText(), QString("Masse"));

  // An exception of the hook leaves select itself.
  handler.onSelection = [](IControlEvent &) { throw IException("im Hook"); };
  EXPECT_THROW(box->select(0), IException);
  // The hook's exception leaves through select itself and is not stored as a pending exception of
  // the application.
  EXPECT_FALSE(IApplication::current().hasPendingException());
}

TEST_F(ComboBoxTest, SelectingAnItemThatDoesNotExistThrows) {
  // On an empty list, index 0 is already out of range.
  EXPECT_THROW(box->select(0), IException); // empty list
  fill({"Länge"});
  EXPECT_THROW(box->select(1), IException);
  EXPECT_THROW(box->itemText(1), IException);
  EXPECT_TRUE(handler.log.empty());
}

TEST_F(ComboBoxTest, APickInTheDropDownListNotifiesTheOwner) {
  fill({"Zeit", "Länge", "Masse"});
  box->select(0);
  handler.log.clear();

  qbox()->showPopup();
  QAbstractItemView *view = qbox()->view();
  ASSERT_TRUE(view->isVisible());
  // Takes the on-screen rectangle of row 2, which is Zeit, and clicks at its centre.
  const QRect item = view->visualRect(view->model()->index(2, 0));
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
  QApplication::processEvents();

  EXPECT_EQ(handler.log, (std::vector<std::string>{"selection " + std::to_string(ids::window::categoryBox)}));
  EXPECT_EQ(box->selection(), 2u);
  EXPECT_EQ(box->itemText(box->selection()), IString("Zeit"));
}

TEST_F(ComboBoxTest, TypedTextSelectsNothingAndEnterGoesToTheEnterHookOnly) {
  fill({"Zeit", "Länge", "Masse"});
  box->select(0);
  handler.log.clear();
  frame.widget()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(frame.widget()));
  QLineEdit *edit = qbox()->lineEdit();
  ASSERT_NE(edit, nullptr);
  QTest::mouseClick(edit, Qt::LeftButton);
  // The focus sits on the combination box itself, not on its line edit.
  ASSERT_EQ(QApplication::focusWidget(), qbox()); // the box has the focus for its entry part
  const std::vector<std::string> enter{"enter " + std::to_string(ids::window::categoryBox)};

  // The user's keys go to the box, which hands them to its entry part; keys
  // sent to the entry part itself are met too.
  struct Case {
    const char *name;
    QWidget *receiver;
    Qt::Key key;
  };
  // A null receiver makes QTest send the keys to the focus widget, which is the box. The last two
  // cases send them straight to the line edit.
  const Case cases[] = {{"Return", nullptr, Qt::Key_Return},
                        {"Enter", nullptr, Qt::Key_Enter},
                        {"Return in the entry part", edit, Qt::Key_Return},
                        {"Enter in the entry part", edit, Qt::Key_Enter}};
  for (const Case &c : cases) {
    // Selecting all first makes the typed text replace what the entry part holds.
    edit->selectAll();
    QTest::keyClicks(c.receiver, "Zeit"); // the text of another item
    EXPECT_TRUE(handler.log.empty()) << c.name;
    EXPECT_EQ(edit->text(), QString("Zeit")) << c.name;
    QTest::keyClick(c.receiver, c.key);
    EXPECT_EQ(handler.log, enter) << c.name;
    // The selection stays at 0 (Länge), even though the entry part now shows Zeit.
    EXPECT_EQ(box->selection(), 0u) << c.name; // still Länge
    EXPECT_EQ(box->count(), 3u) << c.name;     // nothing inserted
    EXPECT_EQ(edit->text(), QString("Zeit")) << c.name;
    handler.log.clear();
  }

  // Leaving the entry part with typed text selects nothing either.
  edit->selectAll();
  QTest::keyClicks(nullptr, "Masse");
  qbox()->clearFocus();
  QApplication::processEvents();
  EXPECT_TRUE(handler.log.empty());
  EXPECT_EQ(box->selection(), 0u);
  EXPECT_EQ(edit->text(), QString("Masse"));
}
