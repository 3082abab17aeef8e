#include "igroupbox.h"

#include <QGroupBox>

IGroupBox::IGroupBox(unsigned long id, IWindow *parent, IWindow *owner,
                     const IRectangle &rectangle, const Style &style) {
  auto *box = new QGroupBox(widgetForParent(parent));
  box->setFocusPolicy(Qt::NoFocus);
  initializeControl(box, id, parent, owner, rectangle, style & visible);
}

IGroupBox &IGroupBox::setText(const IString &text) {
  if (widget())
    static_cast<QGroupBox *>(widget())->setTitle(text.toQString());
  return *this;
}

IString IGroupBox::text() const {
  return widget() ? IString(static_cast<QGroupBox *>(widget())->title()) : IString();
}
