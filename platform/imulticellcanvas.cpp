#include "imulticellcanvas.h"

#include "iexception.h"

#include <QGridLayout>
#include <QSpacerItem>
#include <QWidget>

#include <algorithm>

namespace {

// The canvas's preferred size is also the least it accepts: its windows are
// never squeezed below the size they ask for (a view port scrolls instead).
class CellCanvas : public QWidget {
public:
  using QWidget::QWidget;
  QSize minimumSizeHint() const override {
    return layout() ? layout()->sizeHint() : QWidget::minimumSizeHint();
  }
};

} // namespace

IMultiCellCanvas::IMultiCellCanvas(unsigned long id, IWindow *parent, IWindow *owner,
                                   const IRectangle &rectangle, const Style &style) {
  auto *canvas = new CellCanvas(widgetForParent(parent));
  auto *layout = new QGridLayout(canvas);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  initializeCanvas(canvas, id, parent, owner, rectangle, style & visible);
}

QGridLayout *IMultiCellCanvas::grid() const {
  return widget() ? static_cast<QGridLayout *>(widget()->layout()) : nullptr;
}

IMultiCellCanvas &IMultiCellCanvas::addToCell(IWindow *window, unsigned long column,
                                              unsigned long row, unsigned long columns,
                                              unsigned long rows) {
  QGridLayout *layout = grid();
  if (!layout)
    return *this;
  if (!window || !window->widget() || window->widget()->parentWidget() != widget())
    throw IException("Das Fenster ist kein Kind der Zellenfläche.");
  if (column == 0 || row == 0 || columns == 0 || rows == 0)
    throw IException("Zellen werden ab 1 gezählt.");

  QWidget *child = window->widget();
  Qt::Alignment alignment;
  if (!(child->sizePolicy().verticalPolicy() & QSizePolicy::GrowFlag))
    alignment = Qt::AlignTop;
  layout->addWidget(child, static_cast<int>(row - 1), static_cast<int>(column - 1),
                    static_cast<int>(rows), static_cast<int>(columns), alignment);

  // Every row and column up to the last one used is at least a default cell,
  // so that the ones without a window keep their place. A spacer does it
  // rather than a minimum width, which would also cap the column at that
  // width for windows that span it.
  const int lastColumn = static_cast<int>(column + columns - 1);
  const int lastRow = static_cast<int>(row + rows - 1);
  for (int c = m_columns; c < lastColumn; ++c)
    layout->addItem(new QSpacerItem(defaultCell().width, 0, QSizePolicy::Minimum,
                                    QSizePolicy::Minimum),
                    0, c);
  for (int r = m_rows; r < lastRow; ++r)
    layout->addItem(new QSpacerItem(0, defaultCell().height, QSizePolicy::Minimum,
                                    QSizePolicy::Minimum),
                    r, 0);
  // Space beyond what the windows need goes to a row and a column after the
  // last ones used, so that the windows keep their places and sizes.
  layout->setColumnStretch(m_columns, 0);
  layout->setRowStretch(m_rows, 0);
  m_columns = std::max(m_columns, lastColumn);
  m_rows = std::max(m_rows, lastRow);
  layout->setColumnStretch(m_columns, 1);
  layout->setRowStretch(m_rows, 1);
  return *this;
}
