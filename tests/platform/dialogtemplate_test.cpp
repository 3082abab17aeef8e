// Frames loaded from dialog templates: their items are controls of our
// library, and code wraps an item by its id.

#include "ibitmapcontrol.h"
#include "ids.h"
#include "ientryfield.h"
#include "iexception.h"
#include "iframewindow.h"
#include "ihandler.h"
#include "ipushbutton.h"
#include "windowlookup.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

namespace {

class CommandLog : public ICommandHandler {
public:
  std::vector<unsigned long> commands;

protected:
  bool handleCommand(ICommandEvent &event) override {
    commands.push_back(event.commandId());
    return true;
  }
};

constexpr unsigned long fieldId = 61;
constexpr unsigned long buttonId = 57;

} // namespace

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
  log.handleEventsFor(&frame);
  QTest::mouseClick(static_cast<QPushButton *>(buttonWidget), Qt::LeftButton);
  EXPECT_EQ(log.commands, std::vector<unsigned long>{buttonId});
}

TEST(WrappingAControl, FailsWithoutSuchAControlOfThatKind) {
  IFrameWindow frame(ids::window::mainFrame);
  auto *button = new IPushButton(buttonId, &frame, &frame);
  button->setAutoDeleteObject();
  EXPECT_THROW(IEntryField(buttonId, &frame), IException); // not an entry field
  EXPECT_THROW(IPushButton(fieldId, &frame), IException);  // no such window
  EXPECT_EQ(IWindow::windowFor(button->widget()), button);
}

TEST(DialogTemplate, ItsItemsAreControlsOwnedByTheFrame) {
  IFrameWindow logo(ids::dialog::logo, IFrameWindow::dialogResource, IWindow::desktopWindow());
  auto *picture = windowWithId<IBitmapControl>(logo, ids::dialog::logoPictureItem);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->parent(), &logo);
  EXPECT_EQ(picture->owner(), &logo);
  EXPECT_TRUE(picture->isAutoDeleteObject());
}
