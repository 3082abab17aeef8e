// The notebook control: its tabs, its status line and page buttons, the
// page attributes, and the pages it is given.

#include "ids.h"
#include "iframewindow.h"
#include "inotebook.h"
#include "notebookparts.h"

#include <QApplication>
#include <QLabel>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

using Settings = INotebook::PageSettings;
// The attributes addPage uses unless told otherwise: a major tab, a page sized to the page area,
// and a status text.
constexpr Settings::Attributes allAttributes =
    Settings::majorTab | Settings::autoPageSize | Settings::statusTextOn;

constexpr unsigned long notebookId = 77;
// Page ids count up from 300 in the order the pages are made.
constexpr unsigned long firstPageId = 300;

// A notebook in a shown frame, and pages built as the notebook's children.
class Notebook : public testing::Test {
protected:
  // The frame is shown so the notebook and its parts get real geometry before they are checked.
  Notebook() {
    frame.sizeTo({600, 400});
    frame.show();
  }

  /// A page of the given size with the notebook as parent and owner.
  IFrameWindow &makePage(ISize size = {200, 100}) {
    // The id is 300 plus the number of pages made so far. The unique_ptr in pages owns the window,
    // so resetting it destroys the page's window, as the last test does.
    pages.push_back(std::make_unique<IFrameWindow>(firstPageId + pages.size(), 0u, &notebook,
                                                   &notebook));
    pages.back()->sizeTo(size);
    return *pages.back();
  }
  INotebook::PageHandle addPage(const char *text, Settings::Attributes attributes = allAttributes,
                                ISize size = {200, 100}) {
    Settings settings(attributes);
    // Each status text is the tab text followed by " (Status)", and the tests compare against that
    // form.
    settings.setTabText(text).setStatusText(IString(text) + IString(" (Status)"));
    return notebook.addLastPage(settings, &makePage(size));
  }

  IFrameWindow frame{ids::window::mainFrame};
  INotebook notebook{notebookId, &frame, &frame, IRectangle{{10, 10}, {500, 300}}};
  std::vector<std::unique_ptr<IFrameWindow>> pages;
  // Members are built in declaration order, so parts is made after the notebook it is given.
  NotebookParts parts{notebook};
};

} // namespace

TEST_F(Notebook, OpensAtItsFirstPageAndItsStatusLineFollowsEveryTurn) {
  const auto first = addPage("Länge");
  const auto second = addPage("Masse");
  const auto third = addPage("Zeit");
  EXPECT_EQ(notebook.totalPages(), 3u);
  EXPECT_EQ(notebook.pages(), (std::vector{first, second, third}));
  EXPECT_EQ(parts.tabTexts(), (QStringList{"Länge", "Masse", "Zeit"}));
  EXPECT_EQ(notebook.tabText(second), IString("Masse"));
  EXPECT_EQ(notebook.statusText(second), IString("Masse (Status)"));
  EXPECT_EQ(notebook.pageWindow(third), pages[2].get());

  struct Turn {
    std::function<void()> act;
    INotebook::PageHandle top;
  };
  // Each turn pairs an action with the page expected on top. Next on the last page and previous on
  // the first page leave the top page unchanged.
  const Turn turns[] = {
      {[] {}, first},
      {[&] { QTest::mouseClick(parts.nextButton(), Qt::LeftButton); }, second},
      {[&] { parts.tabs()->setCurrentIndex(2); }, third}, // a click on the tab
      {[&] { QTest::mouseClick(parts.nextButton(), Qt::LeftButton); }, third}, // the last
      {[&] { QTest::mouseClick(parts.previousButton(), Qt::LeftButton); }, second},
      {[&] { notebook.turnToPage(first); }, first},
      {[&] { QTest::mouseClick(parts.previousButton(), Qt::LeftButton); }, first}, // the first
  };
  for (std::size_t i = 0; i < std::size(turns); ++i) {
    turns[i].act();
    const auto top = turns[i].top;
    // The index is the handle's distance from the first handle; for the third page, third minus
    // first gives 2.
    const auto index = static_cast<int>(top - first);
    EXPECT_EQ(notebook.topPage(), top) << "turn " << i;
    EXPECT_EQ(parts.tabs()->currentIndex(), index) << "turn " << i;
    EXPECT_EQ(parts.statusLine()->text(), notebook.statusText(top).toQString()) << "turn " << i;
    for (std::size_t page = 0; page < pages.size(); ++page)
      EXPECT_EQ(pages[page]->isVisible(), static_cast<int>(page) == index) << "turn " << i;
    // Previous is enabled except on the first page, and next except on index 2, the last of the
    // three pages.
    EXPECT_EQ(parts.previousButton()->isEnabled(), index > 0) << "turn " << i;
    EXPECT_EQ(parts.nextButton()->isEnabled(), index < 2) << "turn " << i;
  }
}

TEST_F(Notebook, TabsAreThirtyHighAtLeastFiftyWideAndNeverCutTheirText) {
  addPage("a");
  addPage("Magnet. Momente");
  // The one-letter tab is raised to the minimum of 50 wide and 30 high.
  EXPECT_EQ(parts.tabs()->tabRect(0).size(), QSize(50, 30));
  const QRect wide = parts.tabs()->tabRect(1);
  EXPECT_EQ(wide.height(), 30);
  // The long tab is wider than its text, so the text is never cut.
  EXPECT_GT(wide.width(), parts.tabs()->fontMetrics().horizontalAdvance("Magnet. Momente"));
  EXPECT_EQ(parts.tabs()->elideMode(), Qt::ElideNone);
  EXPECT_EQ(parts.tabs()->geometry().top(), 0); // tabs on top
  EXPECT_EQ(parts.nextButton()->size(), QSize(30, 20));
  EXPECT_EQ(parts.previousButton()->size(), QSize(30, 20));
  // The status line lies below the page area, the buttons at its right end.
  const QRect area = parts.pageArea()->geometry();
  EXPECT_GE(parts.statusLine()->geometry().top(), area.bottom());
  EXPECT_LT(parts.statusLine()->geometry().right(), parts.previousButton()->geometry().left());
  EXPECT_LT(parts.previousButton()->geometry().right(), parts.nextButton()->geometry().left());
  EXPECT_EQ(parts.statusLine()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
}

TEST_F(Notebook, TabsThatDoNotFitScrollAndThePageButtonsReachEveryPage) {
  // At 200 wide, the five tabs cannot fit, so the tab bar shows a scroll button.
  notebook.sizeTo({200, 300});
  const char *texts[] = {"Längen", "Massen", "Ladungen", "Feldkonstanten", "Magnet. Momente"};
  for (const char *text : texts)
    addPage(text);
  QApplication::processEvents();
  EXPECT_GT(parts.tabs()->sizeHint().width(), parts.tabs()->width());
  for (int tab = 0; tab < parts.tabs()->count(); ++tab)
    EXPECT_EQ(parts.tabs()->tabRect(tab).height(), 30);
  auto *scroll = parts.tabs()->findChild<QToolButton *>();
  ASSERT_NE(scroll, nullptr);
  EXPECT_TRUE(scroll->isVisible());
  // Four clicks on next move from the first page to the fifth.
  for (std::size_t page = 1; page < std::size(texts); ++page)
    QTest::mouseClick(parts.nextButton(), Qt::LeftButton);
  EXPECT_EQ(notebook.topPage(), notebook.pages().back());
  EXPECT_EQ(parts.statusLine()->text(), QString("Magnet. Momente (Status)"));
  // The selected tab is scrolled into view.
  EXPECT_TRUE(parts.tabs()->rect().intersects(parts.tabs()->tabRect(4)));
}

TEST_F(Notebook, PageAttributesDecideTabStatusTextAndPageSize) {
  const ISize large{900, 900};
  // With no attributes, the page has no tab and no status text, and it keeps its own 120 by 80.
  const auto plain = addPage("ohne", 0, {120, 80});
  const auto tabbed = addPage("Reiter", Settings::majorTab);
  const auto untabbed = addPage("ohne Reiter", Settings::statusTextOn | Settings::autoPageSize);
  const auto oversized = addPage("groß", allAttributes, large);
  QApplication::processEvents();
  // Only the pages with a major tab have one.
  EXPECT_EQ(parts.tabTexts(), (QStringList{"Reiter", "groß"}));
  // The page area is read after events are processed, so its size reflects the finished layout.
  const QSize area = parts.pageArea()->size();

  struct Case {
    INotebook::PageHandle page;
    QString status;
    int selectedTab;
    QSize size;
  };
  const Case cases[] = {
      {plain, "", 0, QSize(120, 80)},
      {tabbed, "", 0, QSize(200, 100)},
      // The tab of the nearest page before it that has one.
      {untabbed, "ohne Reiter (Status)", 0, area},
      // Never smaller than the page was; its upper-left corner at the area's.
      {oversized, "groß (Status)", 1, QSize(900, 900)},
  };
  for (const Case &c : cases) {
    notebook.turnToPage(c.page);
    IWindow *page = notebook.pageWindow(c.page);
    EXPECT_EQ(parts.statusLine()->text(), c.status) << c.status.toStdString();
    // The plain page comes before any page with a tab, so no tab index is checked for it.
    if (c.page != plain) {
      EXPECT_EQ(parts.tabs()->currentIndex(), c.selectedTab) << c.status.toStdString();
    }
    EXPECT_EQ(page->widget()->geometry(), QRect(QPoint(0, 0), c.size)) << c.status.toStdString();
  }

  // An automatic page size follows the page area.
  notebook.turnToPage(untabbed);
  // Shrinking the notebook shrinks the page area, and the page with an automatic size follows it.
  notebook.sizeTo({450, 250});
  EXPECT_EQ(notebook.pageWindow(untabbed)->widget()->size(), parts.pageArea()->size());
  EXPECT_LT(parts.pageArea()->width(), area.width());
}

TEST_F(Notebook, APageWhoseWindowIsDestroyedLeavesTheNotebook) {
  addPage("eins");
  addPage("zwei");
  const auto third = addPage("drei");
  notebook.turnToPage(notebook.pages()[1]);
  // Destroying the window of the page on top removes that page; the notebook turns to the next
  // page, "drei", and shows its status text.
  pages[1].reset(); // the page on top
  EXPECT_EQ(notebook.totalPages(), 2u);
  EXPECT_EQ(parts.tabTexts(), (QStringList{"eins", "drei"}));
  EXPECT_EQ(notebook.topPage(), third);
  EXPECT_EQ(parts.statusLine()->text(), QString("drei (Status)"));
  EXPECT_TRUE(pages[2]->isVisible());
  pages[2].reset();
  pages[0].reset();
  EXPECT_EQ(notebook.totalPages(), 0u);
  // With no pages left, the top page is 0, the status line is empty and next is disabled.
  EXPECT_EQ(notebook.topPage(), 0u);
  EXPECT_EQ(parts.statusLine()->text(), QString());
  EXPECT_FALSE(parts.nextButton()->isEnabled());
}
