#include "icontrol.h"

#include "iapplication.h"
#include "ifont.h"

#include <QWidget>

void IControl::initializeControl(QWidget *widget, unsigned long id, IWindow *parent,
                                 IWindow *owner, const IRectangle &rectangle, bool visible) {
  // The control takes the palette of the window that holds it, shared with
  // every control there: the style draws a control of a palette it has
  // seen from the pictures it keeps, rather than drawing it anew.
  initialize(widget, id, parent, owner);
  placeAt(rectangle);
  // A child created after its parent was shown stays hidden unless it is
  // shown itself; one without the visible style stays hidden also when its
  // parent is shown.
  widget->setVisible(visible);
}

IWindow &IControl::setBackgroundColor(const IColor &color) {
  paintBackground(color, true);
  return *this;
}

IControl &IControl::setFont(const IFont &font) {
  font.setWindowFont(this);
  return *this;
}

void IControl::notifyOwner(IEvent::Kind kind) {
  if (IWindow *receiver = owner()) {
    IControlEvent event(kind, receiver, this, id());
    receiver->dispatch(event);
  }
}

void IControl::notifyOwnerGuarded(IEvent::Kind kind) {
  dispatchGuarded([this, kind] { notifyOwner(kind); });
}
