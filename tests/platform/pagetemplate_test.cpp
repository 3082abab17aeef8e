// Notebook pages and notebook controls loaded from dialog templates, and the
// size of a dialog unit.

#include "idialogtemplate.h"
#include "ids.h"
#include "iexception.h"
#include "iframewindow.h"
#include "inotebook.h"
#include "ipushbutton.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

TEST(NotebookOfATemplate, IsWrappedByItsIdAndHoldsPagesLoadedAsItsChildren) {
  IFrameWindow dialog(ids::dialog::prefixes, IFrameWindow::dialogResource,
                      IWindow::desktopWindow());
  QWidget *control = nullptr;
  {
    INotebook notebook(ids::dialog::prefixNotebook, &dialog);
    control = notebook.widget();
    EXPECT_EQ(IWindow::windowFor(control), &notebook);
    EXPECT_EQ(notebook.parent(), &dialog);
    EXPECT_EQ(notebook.owner(), &dialog);
    EXPECT_EQ(control->focusPolicy(), Qt::StrongFocus); // a tab stop
    EXPECT_EQ(control->focusProxy()->focusPolicy(), Qt::StrongFocus); // its tab row

    // A page template loads as a hidden child frame of the notebook.
    IFrameWindow page(ids::page::largeNumbers, IFrameWindow::dialogResource, &notebook,
                      &notebook);
    EXPECT_FALSE(page.widget()->isWindow());
    EXPECT_EQ(page.widget()->parentWidget(), control);
    EXPECT_FALSE(page.isVisible());
    EXPECT_EQ(page.widget()->font().pointSize(), 8);
    const IDialogUnits units;
    EXPECT_EQ(page.widget()->size(), QSize(units.toPixelsX(250), units.toPixelsY(150)));
  }
  EXPECT_THROW(INotebook(ids::command::ok, &dialog), IException); // the push button
  EXPECT_THROW(IPushButton(ids::dialog::prefixNotebook, &dialog), IException);
}

TEST(NotebookOfATemplate, AMissingPageTemplateGivesAnEmptyPageButAMissingDialogThrows) {
  constexpr unsigned long idWithoutTemplate = 4134;
  IFrameWindow dialog(ids::dialog::prefixes, IFrameWindow::dialogResource,
                      IWindow::desktopWindow());
  INotebook notebook(ids::dialog::prefixNotebook, &dialog);
  IFrameWindow page(idWithoutTemplate, IFrameWindow::dialogResource, &notebook, &notebook);
  ASSERT_TRUE(page.isValid());
  EXPECT_TRUE(page.widget()->findChildren<QWidget *>().isEmpty());
  EXPECT_FALSE(page.isVisible());
  EXPECT_TRUE(page.isDialog());

  const auto before = QApplication::topLevelWidgets().size();
  EXPECT_THROW(IFrameWindow(idWithoutTemplate, IFrameWindow::dialogResource,
                            IWindow::desktopWindow()),
               IException);
  EXPECT_EQ(QApplication::topLevelWidgets().size(), before);
}

TEST(DialogUnits, AreTwoByTwoPixelsAtNinetySixDpiForEveryTemplate) {
  ASSERT_EQ(QApplication::primaryScreen()->logicalDotsPerInchY(), 96.0);
  const IDialogUnits units;
  EXPECT_EQ(units.toPixelsX(275), 550);
  EXPECT_EQ(units.toPixelsY(150), 300);
  // Whatever the font: the search dialog has none, the pages "8.Helv".
  for (unsigned long id : {ids::dialog::search, ids::page::largeNumbers, ids::dialog::about}) {
    EXPECT_EQ(IDialogUnits::ofTemplate(id).unitWidth(), 2.0);
    EXPECT_EQ(IDialogUnits::ofTemplate(id).unitHeight(), 2.0);
  }
}
