#pragma once
// IMultiCellCanvas: a canvas that places its child windows in a grid of
// cells. Columns and rows count from 1; each row and column is as large as
// the windows in it need, and a row or column that holds no window takes
// the default cell size. A window that cannot grow in height sits at the top
// of its cells (a combination box spanning several rows shows its entry part
// there and drops its list down over the cells below).

#include "icanvas.h"

class QGridLayout;

class IMultiCellCanvas : public ICanvas {
public:
  enum StyleFlag : unsigned { visible = 1u << 0 };
  using Style = unsigned;
  static constexpr Style defaultStyle() { return visible; }

  /// Width and height of a row or column that holds no window.
  static constexpr ISize defaultCell() { return {10, 10}; }

  IMultiCellCanvas(unsigned long id, IWindow *parent, IWindow *owner,
                   const IRectangle &rectangle = {}, const Style &style = defaultStyle());

  /// Places window (a child of this canvas) in the cells from column, row
  /// across columns × rows cells.
  IMultiCellCanvas &addToCell(IWindow *window, unsigned long column, unsigned long row,
                              unsigned long columns = 1, unsigned long rows = 1);

private:
  QGridLayout *grid() const;
  int m_columns = 0;
  int m_rows = 0;
};
