#include "ipushbutton.h"

#include "iapplication.h"

#include <QPushButton>

IPushButton::IPushButton(unsigned long id, IWindow *parent, IWindow *owner,
                         const IRectangle &rectangle, const Style &style) {
  auto *button = new QPushButton(widgetForParent(parent));
  button->setAutoDefault(false);
  initializeControl(button, id, parent, owner, rectangle, style & visible);
  QObject::connect(button, &QPushButton::clicked, [this] {
    dispatchGuarded([this] { sendCommand(); });
  });
}

void IPushButton::sendCommand() {
  if (IWindow *receiver = owner()) {
    ICommandEvent event(receiver, id());
    receiver->dispatch(event);
  }
}

IPushButton &IPushButton::setText(const IString &text) {
  if (widget())
    static_cast<QPushButton *>(widget())->setText(text.toQString());
  return *this;
}

IString IPushButton::text() const {
  return widget() ? IString(static_cast<QPushButton *>(widget())->text()) : IString();
}
