#include "isplitcanvas.h"

#include <QSplitter>

ISplitCanvas::ISplitCanvas(unsigned long id, IWindow *parent, IWindow *owner,
                           const IRectangle &rectangle, const Style &style) {
  // A splitter takes every child widget created in it as one of its panes.
  auto *splitter = new QSplitter(Qt::Horizontal, widgetForParent(parent));
  splitter->setChildrenCollapsible(false);
  initialize(splitter, id, parent, owner);
  if (!rectangle.isEmpty())
    splitter->setGeometry(rectangle.position.x, rectangle.position.y, rectangle.size.width,
                          rectangle.size.height);
  if (!(style & visible))
    splitter->hide();
}
