#include "icanvas.h"

#include <QWidget>

void ICanvas::initializeCanvas(QWidget *widget, unsigned long id, IWindow *parent,
                               IWindow *owner, const IRectangle &rectangle, bool visible) {
  initialize(widget, id, parent, owner);
  placeAt(rectangle);
  if (!visible)
    widget->hide();
}

bool ICanvas::defaultProcessing(IEvent &event) {
  if (event.kind() != IEvent::command && event.kind() != IEvent::systemCommand)
    return IWindow::defaultProcessing(event);
  IWindow *receiver = owner();
  if (!receiver || receiver == desktopWindow())
    return false;
  return receiver->dispatch(event);
}
