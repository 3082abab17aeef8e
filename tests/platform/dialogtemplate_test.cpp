// Frames loaded from dialog templates: their items are controls of our
// library, and code wraps an item by its id.

#include "commandlog.h"
#include "ibitmapcontrol.h"
#include "idialogtemplate.h"
#include "ids.h"
#include "ientryfield.h"
#include "iexception.h"
#include "iframewindow.h"
#include "igroupbox.h"
#include "ihandler.h"
#include "ipushbutton.h"
#include "windowlookup.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Ids of the field and button that the wrapping tests create. In the failure test no window
// carries fieldId.
constexpr unsigned long fieldId = 61;
constexpr unsigned long buttonId = 57;

} // namespace

// A control built from an id and an owner alone wraps the existing child window with that id.
// windowFor then returns the wrapper for that widget.
TEST(WrappingAControl, TheWrapperTakesOverTheWindowAndItsNotifications) {
  IFrameWindow frame(ids::window::mainFrame);
  auto *field = new IEntryField(fieldId, &frame, &frame);
  field->setAutoDeleteObject();
  field->setText("Meter");
  auto *button = new IPushButton(buttonId, &frame, &frame);
  button->setAutoDeleteObject();
  QWidget *fieldWidget = field->widget();
  QWidget *buttonWidget = button->widget();

  IEntryField fieldWrapper(fieldId, &frame);
  auto *buttonWrapper = new IPushButton(buttonId, &frame);
  buttonWrapper->setAutoDeleteObject();
  EXPECT_EQ(fieldWrapper.widget(), fieldWidget);
  EXPECT_EQ(IWindow::windowFor(fieldWidget), &fieldWrapper);
  EXPECT_EQ(fieldWrapper.text(), IString("Meter"));
  EXPECT_EQ(fieldWrapper.owner(), &frame);
  EXPECT_EQ(IWindow::windowFor(buttonWidget), buttonWrapper);

  // The button's command reaches the owner once, through the wrapper.
  CommandLog log;
  // The log is attached to the frame, which is the owner of both the button and its wrapper.
  log.handleEventsFor(&frame);
  QTest::mouseClick(static_cast<QPushButton *>(buttonWidget), Qt::LeftButton);
  // Exactly one entry: the click's command is delivered through the wrapper and is not repeated
  // through the original button.
  EXPECT_EQ(log.commands, std::vector<unsigned long>{buttonId});
}

TEST(WrappingAControl, FailsWithoutSuchAControlOfThatKind) {
  IFrameWindow frame(ids::window::mainFrame);
  auto *button = new IPushButton(buttonId, &frame, &frame);
  button->setAutoDeleteObject();
  // The window with this id is a push button, so wrapping it as an entry field fails.
  EXPECT_THROW(IEntryField(buttonId, &frame), IException); // not an entry field
  EXPECT_THROW(IPushButton(fieldId, &frame), IException);  // no such window
  // The failed attempts leave the original button registered for its widget.
  EXPECT_EQ(IWindow::windowFor(button->widget()), button);
}

TEST(DialogTemplate, ItsItemsAreControlsOwnedByTheFrame) {
  // The frame is loaded from a dialog template with the desktop as parent, and the items named in
  // the template become controls.
  IFrameWindow logo(ids::dialog::logo, IFrameWindow::dialogResource, IWindow::desktopWindow());
  auto *picture = windowWithId<IBitmapControl>(logo, ids::dialog::logoPictureItem);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->parent(), &logo);
  EXPECT_EQ(picture->owner(), &logo);
  // Template items are marked for auto deletion, so no test code deletes them.
  EXPECT_TRUE(picture->isAutoDeleteObject());
}

namespace {

// The search dialog's template as a plain dialog frame, owned by a frame.
struct Desktop1024x768 {
  Desktop1024x768() { ITheDesktopWindow::setSizeForTesting({1024, 768}); }
  ~Desktop1024x768() { ITheDesktopWindow::setSizeForTesting({0, 0}); }
};

class SearchTemplate : public testing::Test {
protected:
  // Members are built in the order they are declared, so the desktop size is set before either
  // frame is built and reset only after both are destroyed.
  Desktop1024x768 desktop; // before the windows
  IFrameWindow owner{ids::window::mainFrame};
  IFrameWindow dialog{ids::dialog::search, IFrameWindow::dialogResource,
                      IWindow::desktopWindow(), &owner};
};

/// Runs action once the modal loop of the dialog runs.
void whenModal(std::function<void()> action) {
  // A zero timer queues the action, so it runs on the next pass of the event loop, which is the
  // modal loop started by showModally.
  QTimer::singleShot(0, std::move(action));
}

} // namespace

TEST_F(SearchTemplate, BuildsItsItemsAsControlsWithTheirTexts) {
  EXPECT_TRUE(dialog.isVisible()); // the template's frame is visible
  EXPECT_TRUE(dialog.isDialog());
  EXPECT_EQ(dialog.widget()->windowTitle(), QString("Einheit suchen"));
  auto *group = windowWithId<IGroupBox>(dialog, ids::dialog::searchGroup);
  auto *field = windowWithId<IEntryField>(dialog, ids::dialog::searchField);
  auto *search = windowWithId<IPushButton>(dialog, ids::command::search);
  auto *cancel = windowWithId<IPushButton>(dialog, ids::command::cancel);
  ASSERT_TRUE(group && field && search && cancel);
  EXPECT_EQ(group->text(), IString("Gesuchte Einheit:"));
  EXPECT_EQ(field->text(), IString());
  EXPECT_EQ(search->text(), IString("Suchen"));
  EXPECT_EQ(cancel->text(), IString("Abbrechen"));
  EXPECT_EQ(search->owner(), &dialog);
  // The first item that takes the focus has it, though it is no tab stop.
  QApplication::setActiveWindow(dialog.widget());
  EXPECT_EQ(dialog.widget()->focusWidget(), field->widget());
  EXPECT_EQ(field->widget()->focusPolicy(), Qt::ClickFocus);
  EXPECT_EQ(search->widget()->focusPolicy(), Qt::StrongFocus);
}

TEST_F(SearchTemplate, LiesWhereTheTemplateSaysFromTheDesktopsLowerLeftCorner) {
  const IDialogUnits units = IDialogUnits::ofTemplate(ids::dialog::search);
  const int width = units.toPixelsX(200);
  const int height = units.toPixelsY(81);
  EXPECT_EQ(dialog.widget()->size(), QSize(width, height));
  // The vertical position is counted from the desktop's lower edge: 768 minus the pixels of 123 +
  // 81 units.
  EXPECT_EQ(dialog.position(), (IPoint{units.toPixelsX(22), 768 - units.toPixelsY(123 + 81)}));

  // Items keep their distance from the frame's lower-left corner.
  const auto lowerLeft = [&](unsigned long id) {
    const QRect r = windowWithId(dialog, id)->widget()->geometry();
    // Distance from the frame's bottom edge = frame height − item top − item height. For example,
    // a frame 200 pixels tall with an item at top 150 and height 20 gives 30.
    return QPoint(r.left(), dialog.widget()->height() - r.top() - r.height());
  };
  const QPoint field(units.toPixelsX(26), units.toPixelsY(48));
  EXPECT_EQ(lowerLeft(ids::dialog::searchField), field);
  // Sized by the program, the dialog keeps its new size as its fixed size.
  const ISize whole = dialog.size();
  // The frame is enlarged by 40 by 30 pixels. Items keep their lower-left distances afterwards, so
  // they move with the bottom edge.
  dialog.sizeTo({whole.width + 40, whole.height + 30});
  EXPECT_EQ(dialog.size(), (ISize{whole.width + 40, whole.height + 30}));
  EXPECT_GT(dialog.widget()->width(), width);
  // Equal minimum, maximum and current sizes show that the new size is now fixed.
  EXPECT_EQ(dialog.widget()->minimumSize(), dialog.widget()->size());
  EXPECT_EQ(dialog.widget()->maximumSize(), dialog.widget()->size());
  EXPECT_EQ(lowerLeft(ids::dialog::searchField), field);
  EXPECT_EQ(lowerLeft(ids::command::cancel), QPoint(units.toPixelsX(113), units.toPixelsY(12)));
}

// Each case builds a fresh modal dialog. Esc ends the run with ids::command::cancel, and a search
// click that no handler takes ends it with ids::command::search.
TEST_F(SearchTemplate, EscAndUnhandledCommandsDismissTheDialogWithTheirId) {
  struct Case {
    std::function<void(IFrameWindow &)> act;
    unsigned long result;
  };
  const Case cases[] = {
      {[](IFrameWindow &d) { QTest::keyClick(d.widget()->focusWidget(), Qt::Key_Escape); },
       ids::command::cancel},
      {[](IFrameWindow &d) {
         QTest::mouseClick(windowWithId(d, ids::command::search)->widget(), Qt::LeftButton);
       },
       ids::command::search},
  };
  for (const Case &c : cases) {
    IFrameWindow modal(ids::dialog::search, IFrameWindow::dialogResource,
                       IWindow::desktopWindow(), &owner);
    whenModal([&] { c.act(modal); });
    EXPECT_EQ(modal.showModally(), c.result);
    EXPECT_FALSE(modal.isVisible());
  }
}

TEST_F(SearchTemplate, ACommandThatAHandlerTakesLeavesTheDialogOpen) {
  CommandLog log;
  log.handleEventsFor(&dialog);
  whenModal([&] {
    // Esc produces the cancel command, which the log's handler takes, so the dialog stays open.
    // The action then dismisses the dialog with 7, which showModally returns.
    QTest::keyClick(windowWithId(dialog, ids::dialog::searchField)->widget(), Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    dialog.dismiss(7);
  });
  EXPECT_EQ(dialog.showModally(), 7u);
  // Only the cancel command reached the handler.
  EXPECT_EQ(log.commands, std::vector<unsigned long>{ids::command::cancel});
}
