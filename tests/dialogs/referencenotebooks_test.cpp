// The three reference notebooks: their tabs and status line, their modal
// run, where they lie, and how they are built from their resources.

#include "idialogtemplate.h"
#include "ids.h"
#include "iexception.h"
#include "iframewindow.h"
#include "inotebook.h"
#include "notebookparts.h"
#include "unitsreference.h"
#include "windowlookup.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

struct Desktop1024x768 {
  Desktop1024x768() { ITheDesktopWindow::setSizeForTesting({1024, 768}); }
  ~Desktop1024x768() { ITheDesktopWindow::setSizeForTesting({0, 0}); }
};

// What each notebook dialog is built from and shows.
template <class Dialog> struct Expected;
template <> struct Expected<UnitsPrefix> {
  static constexpr unsigned long notebook = ids::dialog::prefixNotebook;
  static constexpr int height = 190; // dialog units
  static constexpr int notebookHeight = 150;
  static inline const QString title = "Dezimalvorsätze";
  static inline const QStringList tabs = {"große Zahlen", "kleine Zahlen"};
  static constexpr std::array pages = {ids::page::largeNumbers, ids::page::smallNumbers};
};
template <> struct Expected<UnitsSi> {
  static constexpr unsigned long notebook = ids::dialog::siNotebook;
  static constexpr int height = 170;
  static constexpr int notebookHeight = 130;
  static inline const QString title = "SI-Basiseinheiten";
  static inline const QStringList tabs = {"Länge",      "Masse",      "Zeit",       "Stromstärke",
                                          "Temperatur", "Stoffmenge", "Lichtstärke"};
  static constexpr std::array pages = {
      ids::page::length,      ids::page::mass,   ids::page::time,
      ids::page::current,     ids::page::temperature, ids::page::amount,
      ids::page::luminousIntensity};
};
template <> struct Expected<UnitsConst> {
  static constexpr unsigned long notebook = ids::dialog::constantsNotebook;
  static constexpr int height = 170;
  static constexpr int notebookHeight = 130;
  static inline const QString title = "Fundamentalkonstanten (CODATA 1999)";
  static inline const QStringList tabs = {"Längen",          "Massen",        "Ladungen",
                                          "Feldkonstanten",  "Magnet. Momente", "Thermodynamik",
                                          "Sonstige"};
  static constexpr std::array pages = {
      ids::page::lengths,         ids::page::masses,         ids::page::charges,
      ids::page::fieldConstants,  ids::page::magneticMoments, ids::page::thermodynamics,
      ids::page::others};
};

template <class Dialog> class ReferenceNotebook : public testing::Test {
protected:
  using Want = Expected<Dialog>;

  static INotebook &notebookOf(const Dialog &dialog) {
    auto *notebook = windowWithId<INotebook>(dialog, Want::notebook);
    EXPECT_NE(notebook, nullptr);
    return *notebook;
  }

  Desktop1024x768 desktop; // before the windows
  IFrameWindow owner{ids::window::mainFrame};
};

using Dialogs = testing::Types<UnitsPrefix, UnitsSi, UnitsConst>;
TYPED_TEST_SUITE(ReferenceNotebook, Dialogs);

} // namespace

TYPED_TEST(ReferenceNotebook, ShowsItsTabsInOrderWithTheFirstPageOnTop) {
  using Want = typename TestFixture::Want;
  TypeParam dialog(IWindow::desktopWindow(), &this->owner);
  EXPECT_TRUE(dialog.isVisible()); // the constructor shows it
  EXPECT_EQ(dialog.owner(), &this->owner);
  EXPECT_EQ(dialog.parent(), IWindow::desktopWindow());
  EXPECT_EQ(dialog.widget()->windowTitle(), Want::title);
  EXPECT_FALSE(dialog.style() & IFrameWindow::systemMenu);

  INotebook &notebook = this->notebookOf(dialog);
  const NotebookParts parts(notebook);
  EXPECT_EQ(parts.tabTexts(), Want::tabs);
  const auto pages = notebook.pages();
  ASSERT_EQ(pages.size(), Want::pages.size());
  for (std::size_t page = 0; page < pages.size(); ++page) {
    // Each page is its template, loaded as a child of the notebook.
    IWindow *window = notebook.pageWindow(pages[page]);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->id(), Want::pages[page]);
    EXPECT_EQ(window->parent(), &notebook);
    EXPECT_EQ(window->owner(), &notebook);
    EXPECT_EQ(notebook.statusText(pages[page]).toQString(), Want::tabs[page]);
  }
  EXPECT_EQ(notebook.topPage(), pages.front());
  EXPECT_EQ(parts.tabs()->currentIndex(), 0);
  EXPECT_EQ(parts.statusLine()->text(), Want::tabs.front());
  EXPECT_TRUE(notebook.pageWindow(pages.front())->isVisible());
}

TYPED_TEST(ReferenceNotebook, TheStatusLineFollowsThePageOnTop) {
  using Want = typename TestFixture::Want;
  TypeParam dialog(IWindow::desktopWindow(), &this->owner);
  INotebook &notebook = this->notebookOf(dialog);
  const NotebookParts parts(notebook);
  const auto pages = notebook.pages();
  // Forward with the page button, back with the tabs.
  for (int page = 1; page < static_cast<int>(pages.size()); ++page) {
    QTest::mouseClick(parts.nextButton(), Qt::LeftButton);
    EXPECT_EQ(notebook.topPage(), pages[page]);
    EXPECT_EQ(parts.tabs()->currentIndex(), page);
    EXPECT_EQ(parts.statusLine()->text(), Want::tabs[page]);
  }
  for (int page = static_cast<int>(pages.size()) - 2; page >= 0; --page) {
    parts.tabs()->setCurrentIndex(page);
    EXPECT_EQ(notebook.topPage(), pages[page]);
    EXPECT_EQ(parts.statusLine()->text(), Want::tabs[page]);
  }
}

TYPED_TEST(ReferenceNotebook, OkEndsTheModalRunWithOneEscClosesAndEachOpeningStartsAtPageOne) {
  using Want = typename TestFixture::Want;
  struct Case {
    const char *what;
    std::function<void(TypeParam &)> act;
    unsigned long result;
  };
  const Case cases[] = {
      {"OK",
       [](TypeParam &dialog) {
         QTest::mouseClick(windowWithId(dialog, ids::command::ok)->widget(), Qt::LeftButton);
       },
       ids::command::ok},
      {"Esc",
       [](TypeParam &dialog) {
         QTest::keyClick(dialog.widget()->focusWidget(), Qt::Key_Escape);
       },
       ids::command::cancel},
  };
  for (const Case &c : cases) {
    TypeParam dialog(IWindow::desktopWindow(), &this->owner);
    INotebook &notebook = this->notebookOf(dialog);
    EXPECT_EQ(notebook.topPage(), notebook.pages().front()) << c.what;
    EXPECT_EQ(NotebookParts(notebook).statusLine()->text(), Want::tabs.front()) << c.what;
    QTimer::singleShot(0, [&] {
      notebook.turnToPage(notebook.pages().back()); // the next opening starts afresh
      c.act(dialog);
    });
    EXPECT_EQ(dialog.showModally(), c.result) << c.what;
    EXPECT_FALSE(dialog.isVisible()) << c.what;
  }
}

TYPED_TEST(ReferenceNotebook, ItsHookHandlesOnlyOk) {
  TypeParam dialog(IWindow::desktopWindow(), &this->owner);
  for (unsigned long id : {ids::command::cancel, ids::command::search, ids::command::showPrefixes}) {
    ICommandEvent event(&dialog, id);
    EXPECT_FALSE(dialog.handleCommand(event)) << id;
    EXPECT_TRUE(dialog.isVisible()) << id;
  }
  ICommandEvent ok(&dialog, ids::command::ok);
  EXPECT_TRUE(dialog.handleCommand(ok));
  EXPECT_FALSE(dialog.isVisible());
}

TYPED_TEST(ReferenceNotebook, LiesWhereItsTemplatePlacesItOnTheDesktop) {
  using Want = typename TestFixture::Want;
  TypeParam dialog(IWindow::desktopWindow(), &this->owner);
  const IDialogUnits units;
  EXPECT_EQ(dialog.widget()->size(), QSize(units.toPixelsX(295), units.toPixelsY(Want::height)));
  EXPECT_EQ(dialog.position(),
            (IPoint{units.toPixelsX(24), 768 - units.toPixelsY(70 + Want::height)}));
  // Two pixels to a unit: the frame's upper-left corner lies at (48, 248)
  // or (48, 288), 590 pixels wide.
  EXPECT_EQ(dialog.position().x, 48);
  EXPECT_EQ(dialog.widget()->width(), 590);
  // The notebook at (10, 30) in the dialog, from its lower-left corner.
  const QRect notebook = windowWithId(dialog, Want::notebook)->widget()->geometry();
  EXPECT_EQ(notebook, QRect(units.toPixelsX(10),
                            dialog.widget()->height() - units.toPixelsY(30 + Want::notebookHeight),
                            units.toPixelsX(275), units.toPixelsY(Want::notebookHeight)));
}

// Notebooks from resources that are missing in part.
namespace {

constexpr unsigned long idWithoutResources = 4134;

constexpr UnitsReferenceBook<2> withoutATabText{
    ids::dialog::prefixes, ids::dialog::prefixNotebook,
    {ids::page::largeNumbers, idWithoutResources}};
// The main window's title is a string-table entry without a dialog template.
constexpr UnitsReferenceBook<2> withoutAPageTemplate{
    ids::dialog::prefixes, ids::dialog::prefixNotebook,
    {ids::page::largeNumbers, ids::string::mainTitle}};
constexpr UnitsReferenceBook<1> withoutADialogTemplate{
    idWithoutResources, idWithoutResources + 3, {ids::page::largeNumbers}};
// The product information dialog has no notebook control.
constexpr UnitsReferenceBook<1> withoutANotebook{
    ids::dialog::about, ids::dialog::prefixNotebook, {ids::page::largeNumbers}};

class IncompleteNotebook : public testing::Test {
protected:
  /// Expects building Book to throw an exception of the class library
  /// whose text names id, and to leave no window behind.
  template <const auto &Book> void expectFailureNaming(unsigned long id) {
    const auto before = QApplication::allWidgets().size();
    try {
      UnitsReferenceDialog<Book> dialog(IWindow::desktopWindow(), &owner);
      ADD_FAILURE() << "built without " << id;
    } catch (const IException &exception) {
      EXPECT_NE(exception.text().indexOf(IString(static_cast<int>(id))), 0u)
          << exception.text();
    }
    EXPECT_EQ(QApplication::allWidgets().size(), before);
  }

  Desktop1024x768 desktop;
  IFrameWindow owner{ids::window::mainFrame};
};

} // namespace

TEST_F(IncompleteNotebook, FailsWithoutATabTextADialogTemplateOrANotebookLeavingNothingBehind) {
  expectFailureNaming<withoutATabText>(idWithoutResources);
  expectFailureNaming<withoutADialogTemplate>(idWithoutResources);
  expectFailureNaming<withoutANotebook>(ids::dialog::prefixNotebook);
}

TEST_F(IncompleteNotebook, AMissingPageTemplateGivesAnEmptyPage) {
  UnitsReferenceDialog<withoutAPageTemplate> dialog(IWindow::desktopWindow(), &owner);
  auto *notebook = windowWithId<INotebook>(dialog, ids::dialog::prefixNotebook);
  ASSERT_NE(notebook, nullptr);
  const NotebookParts parts(*notebook);
  EXPECT_EQ(parts.tabTexts(), (QStringList{"große Zahlen", "Metrona 1.21"}));
  QTest::mouseClick(parts.nextButton(), Qt::LeftButton);
  IWindow *empty = notebook->pageWindow(notebook->topPage());
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->id(), ids::string::mainTitle);
  EXPECT_TRUE(empty->isVisible());
  EXPECT_TRUE(empty->widget()->findChildren<QWidget *>().isEmpty());
  EXPECT_EQ(empty->widget()->size(), parts.pageArea()->size());
  EXPECT_EQ(parts.statusLine()->text(), QString("Metrona 1.21"));
}
