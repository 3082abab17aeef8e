#include "isplitcanvas.h"

#include <QSplitter>

ISplitCanvas::ISplitCanvas(unsigned long id, IWindow *parent, IWindow *owner,
                           const IRectangle &rectangle, const Style &style) {
  // A splitter takes every child widget created in it as one of its panes.
  auto *splitter = new QSplitter(Qt::Horizontal, widgetForParent(parent));
  splitter->setChildrenCollapsible(false);
  initializeCanvas(splitter, id, parent, owner, rectangle, style & visible);
}
