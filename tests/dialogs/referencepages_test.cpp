// The sixteen pages of the reference notebooks, as the notebooks show them:
// their group boxes and rows, the texts that carry the unusual characters,
// and that everything on them can be read.

#include "codepage850.h"
#include "idialogtemplate.h"
#include "ids.h"
#include "iframewindow.h"
#include "inotebook.h"
#include "notebookparts.h"
#include "unitsreference.h"
#include "windowlookup.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

namespace {

/// A row of a page: its distance from the page's lower edge in dialog
/// units and its texts from left to right.
struct Row {
  int y;
  QStringList texts;
  friend bool operator==(const Row &, const Row &) = default;
};

std::ostream &operator<<(std::ostream &out, const Row &row) {
  return out << row.y << ": " << row.texts.join(" | ").toStdString();
}

// The three notebooks, open on a 1024 × 768 desktop.
class ReferencePages : public testing::Test {
protected:
  ReferencePages() { ITheDesktopWindow::setSizeForTesting({1024, 768}); }
  ~ReferencePages() override { ITheDesktopWindow::setSizeForTesting({0, 0}); }

  /// Turns the page's notebook to it and gives its window.
  IWindow *showPage(unsigned long pageId) {
    for (const IFrameWindow *dialog : {static_cast<IFrameWindow *>(&prefixes),
                                       static_cast<IFrameWindow *>(&siUnits),
                                       static_cast<IFrameWindow *>(&constants)})
      for (unsigned long notebookId : {ids::dialog::prefixNotebook, ids::dialog::siNotebook,
                                       ids::dialog::constantsNotebook})
        if (auto *notebook = windowWithId<INotebook>(*dialog, notebookId))
          for (INotebook::PageHandle page : notebook->pages())
            if (notebook->pageWindow(page)->id() == pageId) {
              notebook->turnToPage(page);
              currentNotebook = notebook;
              return notebook->pageWindow(page);
            }
    return nullptr;
  }

  QList<QLabel *> texts(const IWindow &page) const {
    return page.widget()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
  }
  QList<QGroupBox *> groupBoxes(const IWindow &page) const {
    return page.widget()->findChildren<QGroupBox *>(Qt::FindDirectChildrenOnly);
  }
  /// The distance of the widget's lower edge from the page's, in units.
  int unitsAbove(const QWidget *widget) const {
    const int pixels = widget->parentWidget()->height() - widget->geometry().bottom() - 1;
    return static_cast<int>(pixels / units.unitHeight());
  }
  /// The rows of the page, top to bottom.
  std::vector<Row> rows(const IWindow &page) const {
    std::map<int, std::vector<QLabel *>, std::greater<>> byHeight;
    for (QLabel *label : texts(page))
      byHeight[unitsAbove(label)].push_back(label);
    std::vector<Row> result;
    for (auto &[y, labels] : byHeight) {
      std::sort(labels.begin(), labels.end(),
                [](QLabel *a, QLabel *b) { return a->x() < b->x(); });
      Row row{y, {}};
      for (QLabel *label : labels)
        row.texts << label->text();
      result.push_back(row);
    }
    return result;
  }

  IFrameWindow owner{ids::window::mainFrame};
  UnitsPrefix prefixes{IWindow::desktopWindow(), &owner};
  UnitsSi siUnits{IWindow::desktopWindow(), &owner};
  UnitsConst constants{IWindow::desktopWindow(), &owner};
  INotebook *currentNotebook = nullptr;
  const IDialogUnits units;
};

} // namespace

TEST_F(ReferencePages, EachPageHasTheShapeOfItsKind) {
  enum Kind { prefixPage, siPage, constantsPage };
  struct Page {
    unsigned long id;
    Kind kind;
    int rows;
    std::size_t texts;
  };
  const Page pages[] = {
      {ids::page::largeNumbers, prefixPage, 10, 40},
      {ids::page::smallNumbers, prefixPage, 10, 40},
      // name, symbol and the lines of the definition
      {ids::page::length, siPage, 2, 4},
      {ids::page::mass, siPage, 6, 8},
      {ids::page::time, siPage, 4, 6},
      {ids::page::current, siPage, 6, 8},
      {ids::page::temperature, siPage, 2, 4},
      {ids::page::amount, siPage, 3, 5},
      {ids::page::luminousIntensity, siPage, 4, 6},
      // name and value; the molar volume's first row has no value
      {ids::page::lengths, constantsPage, 5, 10},
      {ids::page::masses, constantsPage, 6, 12},
      {ids::page::charges, constantsPage, 4, 8},
      {ids::page::fieldConstants, constantsPage, 3, 6},
      {ids::page::magneticMoments, constantsPage, 7, 14},
      {ids::page::thermodynamics, constantsPage, 7, 13},
      {ids::page::others, constantsPage, 4, 8},
  };
  struct Shape {
    int pageHeight;
    int firstRow;
    std::size_t groupBoxes;
  };
  const std::map<Kind, Shape> shapes = {
      {prefixPage, {150, 135, 1}}, {siPage, {130, 105, 4}}, {constantsPage, {130, 110, 3}}};

  for (const Page &p : pages) {
    SCOPED_TRACE(p.id);
    const Shape &shape = shapes.at(p.kind);
    IWindow *page = showPage(p.id);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->widget()->font().pointSize(), 8);

    EXPECT_EQ(static_cast<std::size_t>(groupBoxes(*page).size()), shape.groupBoxes);
    for (QGroupBox *box : groupBoxes(*page))
      EXPECT_TRUE(box->title().isEmpty());

    const std::vector<Row> found = rows(*page);
    ASSERT_EQ(found.size(), static_cast<std::size_t>(p.rows));
    for (std::size_t row = 0; row < found.size(); ++row)
      EXPECT_EQ(found[row].y, shape.firstRow - 10 * static_cast<int>(row)) << found[row];
    EXPECT_EQ(static_cast<std::size_t>(texts(*page).size()), p.texts);

    for (QLabel *label : texts(*page)) {
      SCOPED_TRACE(label->text().toStdString());
      EXPECT_EQ(label->height(), units.toPixelsY(8));
      const bool value = p.kind == prefixPage && label->x() == units.toPixelsX(90);
      EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask,
                value ? Qt::AlignRight : Qt::AlignLeft);
      EXPECT_FALSE(label->wordWrap());
      // Readable: the text fits its item, and code page 850 holds it.
      EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width());
      EXPECT_LE(label->fontMetrics().height(), label->height());
      EXPECT_EQ(codepage850::encode(label->text()).find('?'), std::string::npos);
    }

    // Nothing of the page is cut off by the page area.
    const QRect area = NotebookParts(*currentNotebook).pageArea()->rect();
    for (QWidget *item : page->widget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
      const QRect inArea(item->mapTo(page->widget()->parentWidget(), QPoint(0, 0)), item->size());
      EXPECT_TRUE(area.contains(inArea)) << item->metaObject()->className() << " at "
                                         << inArea.x() << "," << inArea.y();
    }
    // The items keep their distance from the page's lower-left corner.
    EXPECT_GE(page->widget()->height(), units.toPixelsY(shape.pageHeight));
  }
}

TEST_F(ReferencePages, TextsWithUnusualCharactersAndTheTwoRowMolarVolumeAreShownAsTheyStand) {
  IWindow *small = showPage(ids::page::smallNumbers);
  const Row micro{105, {"Mikro", "µ", "0,000 001", "(1E-6)"}};
  EXPECT_EQ(rows(*small)[3], micro);
  EXPECT_EQ(codepage850::encode(QString("µ")), std::string("\xE6"));

  IWindow *current = showPage(ids::page::current);
  EXPECT_EQ(rows(*current)[0].texts.mid(0, 2), (QStringList{"Ampère", "A"}));
  IWindow *time = showPage(ids::page::time);
  EXPECT_EQ(rows(*time)[3].texts, QStringList{"des Atoms Cäsium-133 entspricht."});

  IWindow *fields = showPage(ids::page::fieldConstants);
  EXPECT_EQ(rows(*fields)[0].texts,
            (QStringList{"Magnetische Feldkonstante", "12,566 370 614... E-7 N/A²"}));

  IWindow *thermodynamics = showPage(ids::page::thermodynamics);
  const std::vector<Row> found = rows(*thermodynamics);
  ASSERT_EQ(found.size(), 7u);
  EXPECT_EQ(found[2].texts,
            (QStringList{"Stefan-Boltzmann-Konstante", "5,670 400(40) E-8 W/(m² K² K²)"}));
  EXPECT_EQ(found[4], (Row{70, {"Mol. Volumen (ideales Gas) bei"}}));
  EXPECT_EQ(found[5],
            (Row{60, {"T=273,15 K, p=101,325 kPa", "22,413 996(39) E-3 m³/mol"}}));

  // Kilogramm stands further left and wider than the other names.
  IWindow *mass = showPage(ids::page::mass);
  const QLabel *kilogram = texts(*mass).front();
  EXPECT_EQ(kilogram->text(), QString("Kilogramm"));
  EXPECT_EQ(kilogram->geometry(), QRect(units.toPixelsX(18),
                                        mass->widget()->height() - units.toPixelsY(105 + 8),
                                        units.toPixelsX(32), units.toPixelsY(8)));
}
