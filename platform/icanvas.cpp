#include "icanvas.h"

#include <QWidget>

namespace {

/// The first window inside parent, in the order of creation, that takes the
/// focus: a control that Tab reaches, or what a canvas or frame inside hands
/// the focus on to. Hidden and disabled windows take none.
QWidget *firstFocusTaker(const QWidget *parent) {
  for (QObject *object : parent->children()) {
    auto *child = qobject_cast<QWidget *>(object);
    if (!child || child->isWindow() || child->isHidden() || !child->isEnabled())
      continue;
    if (const IWindow *window = IWindow::windowFor(child)) {
      if (QWidget *target = window->focusTarget(); target && target != child)
        return target;
      if (child->focusPolicy() & Qt::TabFocus)
        return child;
      continue; // a control's own parts are its own
    }
    // A part of a canvas's widget, such as a view port's visible area.
    if (QWidget *inner = firstFocusTaker(child))
      return inner;
  }
  return nullptr;
}

} // namespace

void ICanvas::initializeCanvas(QWidget *widget, unsigned long id, IWindow *parent,
                               IWindow *owner, const IRectangle &rectangle, bool visible) {
  initialize(widget, id, parent, owner);
  widget->setFocusPolicy(Qt::NoFocus); // Tab passes canvases by
  passOnReceivedFocus();
  placeAt(rectangle);
  if (!visible)
    widget->hide();
}

QWidget *ICanvas::focusTarget() const {
  if (!widget())
    return nullptr;
  QWidget *target = firstFocusTaker(widget());
  return target ? target : widget();
}

bool ICanvas::defaultProcessing(IEvent &event) {
  if (event.kind() != IEvent::command && event.kind() != IEvent::systemCommand)
    return IWindow::defaultProcessing(event);
  IWindow *receiver = owner();
  if (!receiver || receiver == desktopWindow())
    return false;
  return receiver->dispatch(event);
}
