#include "ientryfield.h"

#include "iexception.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>

#include <algorithm>

IEntryField::IEntryField(unsigned long id, IWindow *parent, IWindow *owner,
                         const IRectangle &rectangle, const Style &style) {
  auto *edit = new QLineEdit(widgetForParent(parent));
  edit->setFrame(style & margin);
  edit->setReadOnly(style & readOnly);
  edit->setFocusPolicy((style & tabStop) ? Qt::StrongFocus : Qt::ClickFocus);
  initializeControl(edit, id, parent, owner, rectangle, style & visible);
}

IEntryField::IEntryField(unsigned long id, IWindow *parent) {
  wrapChild(id, parent, [](const QWidget *widget) {
    return qobject_cast<const QLineEdit *>(widget) != nullptr;
  });
}

QLineEdit *IEntryField::lineEdit() const { return static_cast<QLineEdit *>(widget()); }

IEntryField &IEntryField::setText(const IString &text) {
  if (widget())
    lineEdit()->setText(text.toQString());
  return *this;
}

IString IEntryField::text() const { return widget() ? IString(lineEdit()->text()) : IString(); }

IEntryField &IEntryField::setReadOnly(bool readOnly) {
  if (widget())
    lineEdit()->setReadOnly(readOnly);
  return *this;
}

bool IEntryField::isReadOnly() const { return widget() && lineEdit()->isReadOnly(); }

IEntryField &IEntryField::setLimit(unsigned long limit) {
  if (widget())
    lineEdit()->setMaxLength(static_cast<int>(std::min(limit, largestLimit)));
  return *this;
}

unsigned long IEntryField::limit() const {
  return widget() ? static_cast<unsigned long>(lineEdit()->maxLength()) : 0;
}

IEntryField &IEntryField::paste() {
  const QString text = QGuiApplication::clipboard()->text(QClipboard::Clipboard);
  if (text.isEmpty())
    throw IException("Die Zwischenablage enthält keinen Text.");
  if (!widget() || lineEdit()->isReadOnly())
    throw IException("Das Eingabefeld nimmt keinen Text an.");
  // Replaces the selection and keeps to the limit, as typing does.
  lineEdit()->insert(text);
  return *this;
}
