#include "icontrol.h"

#include "iapplication.h"
#include "ifont.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

void IControl::initializeControl(QWidget *widget, unsigned long id, IWindow *parent,
                                 IWindow *owner, const IRectangle &rectangle, bool visible) {
  initialize(widget, id, parent, owner);
  // A control keeps its own field and button colours when the canvas that
  // holds it gets a background colour; only its surroundings take it.
  const QPalette standard = QApplication::palette(widget);
  QPalette own = widget->palette();
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    for (auto role : {QPalette::Base, QPalette::Button})
      own.setColor(group, role, standard.color(group, role));
  widget->setPalette(own);
  placeAt(rectangle);
  // A child created after its parent was shown stays hidden unless it is
  // shown itself; one without the visible style stays hidden also when its
  // parent is shown.
  widget->setVisible(visible);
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
