// The product information dialog: what it shows, where, and how it ends.

#include "ibitmapcontrol.h"
#include "idialogtemplate.h"
#include "ids.h"
#include "iframewindow.h"
#include "ipushbutton.h"
#include "istatictext.h"
#include "resourcetables.h"
#include "unitsabout.h"
#include "windowlookup.h"

#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Fixture for the about dialog tests. Each test gets a fixed desktop size and a main frame that
// serves as the dialog's owner.
class AboutDialog : public testing::Test {
protected:
  // Fixes the desktop at 1024 by 768 so that the expected positions, which are counted up from the
  // desktop's lower edge, have a known height. The destructor sets the size back to zero by zero.
  AboutDialog() { ITheDesktopWindow::setSizeForTesting({1024, 768}); }
  ~AboutDialog() override { ITheDesktopWindow::setSizeForTesting({0, 0}); }

  // Every UnitsAbout in these tests is built with this frame as its owner, while its parent is the
  // desktop window.
  IFrameWindow owner{ids::window::mainFrame};
};

} // namespace

// Builds the dialog without showing it. It checks the frame's style and title, then finds each
// template item by id and checks its text, size, alignment and font.
TEST_F(AboutDialog, IsBuiltHiddenFromItsTemplate) {
  UnitsAbout about(&owner);
  EXPECT_FALSE(about.isVisible());
  EXPECT_EQ(about.owner(), &owner);
  EXPECT_EQ(about.parent(), IWindow::desktopWindow());
  EXPECT_TRUE(about.widget()->isWindow());
  EXPECT_EQ(about.widget()->windowTitle(), QString("Produktinformation"));
  EXPECT_FALSE(about.style() & IFrameWindow::systemMenu);
  EXPECT_FALSE(about.style() & IFrameWindow::sizingBorder);

  auto *picture = windowWithId<IBitmapControl>(about, ids::dialog::aboutPicture);
  auto *version = windowWithId<IStaticText>(about, ids::dialog::aboutVersion);
  auto *description = windowWithId<IStaticText>(about, ids::dialog::aboutDescription);
  auto *ok = windowWithId<IPushButton>(about, ids::command::ok);
  // Stops the test here if any item is missing, because the lines that follow dereference all four
  // pointers.
  ASSERT_TRUE(picture && version && description && ok);
  EXPECT_EQ(picture->bitmapId(), ids::bitmap::smallLogo);
  EXPECT_EQ(picture->size(), (ISize{140, 105}));
  EXPECT_EQ(version->text(), IString("Version 1.21"));
  EXPECT_EQ(description->text(), IString("Programm zur Konvertierung von Einheiten"));
  EXPECT_EQ(ok->text(), IString("~OK"));
  // The item text marks the mnemonic with '~', and the Qt button shows the same mark as '&', which
  // gives it the Alt+O shortcut checked next.
  EXPECT_EQ(static_cast<QPushButton *>(ok->widget())->text(), QString("&OK"));
  EXPECT_EQ(static_cast<QPushButton *>(ok->widget())->shortcut(),
            QKeySequence(Qt::ALT | Qt::Key_O)); // the mnemonic
  EXPECT_FALSE(static_cast<QPushButton *>(ok->widget())->isDefault());
  EXPECT_EQ(ok->widget()->focusPolicy(), Qt::StrongFocus);

  auto *versionLabel = static_cast<QLabel *>(version->widget());
  auto *descriptionLabel = static_cast<QLabel *>(description->widget());
  EXPECT_EQ(versionLabel->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  EXPECT_EQ(descriptionLabel->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  EXPECT_TRUE(descriptionLabel->wordWrap());
  // Every item has the dialog's font, 8 points.
  for (IWindow *item : {static_cast<IWindow *>(version), static_cast<IWindow *>(description),
                        static_cast<IWindow *>(ok)})
    EXPECT_EQ(item->widget()->font().pointSize(), 8);
  // The description is broken into lines that fit.
  EXPECT_LE(descriptionLabel->heightForWidth(descriptionLabel->width()),
            descriptionLabel->height());
}

TEST_F(AboutDialog, LiesWhereItsTemplatePlacesItOnTheDesktop) {
  const IDialogUnits units;
  // The dialog is built and shown twice. The second instance must land at the same size and place,
  // so placement does not depend on a first opening.
  for (int opening = 0; opening < 2; ++opening) {
    UnitsAbout about(&owner);
    about.show();
    EXPECT_EQ(about.widget()->size(), QSize(units.toPixelsX(225), units.toPixelsY(115)));
    // The template measures y from the desktop's lower edge to the dialog's lower edge, so the top
    // is 768 minus the pixels of 20 + 115 units.
    EXPECT_EQ(about.position(), (IPoint{units.toPixelsX(10), 768 - units.toPixelsY(20 + 115)}));
    // With two pixels to a unit: x = 2 × 10 = 20 and y = 768 − 2 × 135 = 498.
    EXPECT_EQ(about.position(), (IPoint{20, 498})); // two pixels to a unit
  }
}

TEST(SmallLogo, IsTheLogoAt140x105With256Colours) {
  const QImage logo(resources::bitmapPath(ids::bitmap::smallLogo));
  ASSERT_FALSE(logo.isNull());
  EXPECT_EQ(logo.size(), QSize(140, 105));
  // An indexed 8-bit image can hold at most 256 palette colours, which the next line checks.
  EXPECT_EQ(logo.format(), QImage::Format_Indexed8);
  EXPECT_LE(logo.colorCount(), 256);
}

// Each case runs a modal loop, and the action is queued with a zero timer so it fires only once
// showModally's loop is running.
TEST_F(AboutDialog, OkEndsTheModalRunWithOneAndEscClosesIt) {
  struct Case {
    const char *what;
    std::function<void(UnitsAbout &)> act;
    unsigned long result;
  };
  const Case cases[] = {
      {"OK clicked",
       [](UnitsAbout &about) {
         QTest::mouseClick(windowWithId(about, ids::command::ok)->widget(), Qt::LeftButton);
       },
       ids::command::ok},
      {"Esc",
       [](UnitsAbout &about) {
         QTest::keyClick(about.widget()->focusWidget(), Qt::Key_Escape);
       },
       ids::command::cancel},
  };
  for (const Case &c : cases) {
    UnitsAbout about(&owner);
    // Capturing by reference holds because showModally does not return until the queued action has
    // ended the run.
    QTimer::singleShot(0, [&] {
      EXPECT_TRUE(about.isVisible()) << c.what;
      c.act(about);
    });
    // The run's result is the id of what ended it: ids::command::ok for the OK click, and
    // ids::command::cancel for Esc.
    EXPECT_EQ(about.showModally(), c.result) << c.what;
    EXPECT_FALSE(about.isVisible()) << c.what;
  }
}

TEST_F(AboutDialog, ItsHookHandlesOnlyOk) {
  UnitsAbout about(&owner);
  about.show();
  // Cancel, search and the about command are refused: handleCommand returns false and the dialog
  // stays shown.
  for (unsigned long id : {ids::command::cancel, ids::command::search, ids::dialog::about}) {
    ICommandEvent event(&about, id);
    EXPECT_FALSE(about.handleCommand(event)) << id;
    EXPECT_TRUE(about.isVisible()) << id;
  }
  ICommandEvent ok(&about, ids::command::ok);
  // Only ok is taken: handleCommand returns true and the dialog is hidden.
  EXPECT_TRUE(about.handleCommand(ok));
  EXPECT_FALSE(about.isVisible());
}
