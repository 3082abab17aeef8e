#include "ipushbutton.h"

#include "iapplication.h"
#include "mnemonic.h"

#include <QPushButton>

IPushButton::IPushButton(unsigned long id, IWindow *parent, IWindow *owner,
                         const IRectangle &rectangle, const Style &style) {
  auto *button = new QPushButton(widgetForParent(parent));
  button->setAutoDefault(false);
  button->setFocusPolicy((style & tabStop) ? Qt::StrongFocus : Qt::ClickFocus);
  initializeControl(button, id, parent, owner, rectangle, style & visible);
  connectButton();
}

IPushButton::IPushButton(unsigned long id, IWindow *parent) {
  wrapChild(id, parent, [](const QWidget *widget) {
    return qobject_cast<const QPushButton *>(widget) != nullptr;
  });
  connectButton();
}

void IPushButton::connectButton() {
  QObject::connect(static_cast<QPushButton *>(widget()), &QPushButton::clicked, binder(),
                   [this] { dispatchGuarded([this] { sendCommand(); }); });
}

void IPushButton::sendCommand() {
  if (IWindow *receiver = owner()) {
    ICommandEvent event(receiver, id());
    receiver->dispatch(event);
  }
}

IPushButton &IPushButton::setText(const IString &text) {
  if (widget())
    static_cast<QPushButton *>(widget())->setText(withMnemonic(text.toQString()));
  return *this;
}

IString IPushButton::text() const {
  return widget() ? IString(withoutMnemonic(static_cast<QPushButton *>(widget())->text()))
                  : IString();
}
