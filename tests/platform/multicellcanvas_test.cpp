/*
 * Checks how the multi-cell canvas lays out its grid: cells are numbered from one, empty rows and
 * columns take the default cell size, and the other rows and columns are as large as their windows
 * need. A window that cannot grow in height is placed at the top of the cells it spans. Windows
 * that are not the canvas's own children, and cell number zero, are rejected with an exception.
 * Each test builds a canvas without a parent, adds controls to cells and lays it out at its
 * preferred size with layOut.
 */
#include "ids.h"
#include "ibitmapcontrol.h"
#include "ientryfield.h"
#include "iexception.h"
#include "imulticellcanvas.h"

#include <QApplication>
#include <QLayout>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A canvas shown at its preferred size.
void layOut(IMultiCellCanvas &canvas) {
  // Events are processed after show and again after the resize, so the size hint and the final
  // positions reflect the laid-out children.
  QWidget *widget = canvas.widget();
  widget->show();
  QApplication::processEvents();
  widget->resize(widget->sizeHint());
  QApplication::processEvents();
}

} // namespace

TEST(IMultiCellCanvas, CellsCountFromOneAndEmptyRowsAndColumnsTakeTheDefaultSize) {
  const ISize cell = IMultiCellCanvas::defaultCell();
  IMultiCellCanvas canvas(1, nullptr, nullptr);
  auto *picture = new IBitmapControl(2, &canvas, &canvas, ids::bitmap::panel);
  picture->setAutoDeleteObject();
  canvas.addToCell(picture, 3, 2); // columns 1, 2 and row 1 stay empty
  auto *field = new IEntryField(3, &canvas, &canvas);
  field->setAutoDeleteObject();
  canvas.addToCell(field, 5, 4, 2, 1); // column 4 and row 3 stay empty
  layOut(canvas);

  // The picture is in column 3, row 2: two empty columns of default width to its left and one
  // empty row of default height above it.
  EXPECT_EQ(picture->position(), (IPoint{2 * cell.width, cell.height}));
  const int fieldHeight = field->widget()->sizeHint().height();
  const int fieldWidth = field->widget()->sizeHint().width();
  // The field is in column 5, row 4. Horizontally: two default columns, the picture's 72 in column
  // 3, then the default column 4. Vertically: the default row 1, 72 in row 2, then the default row
  // 3.
  EXPECT_EQ(field->position(), (IPoint{2 * cell.width + 72 + cell.width, cell.height + 72 +
                                                                            cell.height}));
  // Each row and column is as large as its windows need: the field spans
  // columns 5 and 6 at its preferred width.
  EXPECT_EQ(canvas.size(), (ISize{2 * cell.width + 72 + cell.width + fieldWidth,
                                  cell.height + 72 + cell.height + fieldHeight}));
}

TEST(IMultiCellCanvas, AWindowThatCannotGrowInHeightSitsAtTheTopOfItsCells) {
  IMultiCellCanvas canvas(1, nullptr, nullptr);
  auto *picture = new IBitmapControl(2, &canvas, &canvas, ids::bitmap::panel);
  picture->setAutoDeleteObject();
  canvas.addToCell(picture, 2, 1, 1, 1); // row 1 is 72 pixels high
  auto *field = new IEntryField(3, &canvas, &canvas);
  field->setAutoDeleteObject();
  canvas.addToCell(field, 1, 1, 1, 3); // spans rows 1 to 3
  layOut(canvas);

  // Although the field spans three rows, it stays at the top at its preferred height.
  EXPECT_EQ(field->position().y, 0);
  EXPECT_EQ(field->size().height, field->widget()->sizeHint().height());
}

TEST(IMultiCellCanvas, OnlyItsOwnChildrenGoIntoCellsAndCellsCountFromOne) {
  IMultiCellCanvas canvas(1, nullptr, nullptr);
  IMultiCellCanvas other(2, nullptr, nullptr);
  auto *stranger = new IEntryField(3, &other, &other);
  stranger->setAutoDeleteObject();
  // The field's parent is the other canvas, so adding it to this canvas throws.
  EXPECT_THROW(canvas.addToCell(stranger, 1, 1), IException);
  auto *field = new IEntryField(4, &canvas, &canvas);
  field->setAutoDeleteObject();
  // Column 0 is rejected because cells count from one; the same field then goes into cell 1, 1
  // without error.
  EXPECT_THROW(canvas.addToCell(field, 0, 1), IException);
  EXPECT_NO_THROW(canvas.addToCell(field, 1, 1));
}
