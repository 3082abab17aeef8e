#include "imultilineedit.h"

#include "ifont.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

namespace {

const QString crLf = QStringLiteral("\r\n");

/// The text with LF line breaks: a selection holds the document's own
/// paragraph separator where a line ends.
QString withLf(QString text) {
  text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  return text;
}

QString withCrLf(const QString &text) {
  return withLf(text).replace(QLatin1Char('\n'), crLf);
}

} // namespace

IMultiLineEdit::IMultiLineEdit(unsigned long id, IWindow *parent, IWindow *owner,
                               const IRectangle &rectangle, const Style &style) {
  auto *plain = new QPlainTextEdit(widgetForParent(parent));
  plain->setLineWrapMode((style & wordWrap) ? QPlainTextEdit::WidgetWidth
                                            : QPlainTextEdit::NoWrap);
  plain->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  if (!(style & border))
    plain->setFrameShape(QFrame::NoFrame);
  plain->setVerticalScrollBarPolicy((style & verticalScroll) ? Qt::ScrollBarAlwaysOn
                                                             : Qt::ScrollBarAlwaysOff);
  plain->setHorizontalScrollBarPolicy((style & horizontalScroll) ? Qt::ScrollBarAlwaysOn
                                                                 : Qt::ScrollBarAlwaysOff);
  initializeControl(plain, id, parent, owner, rectangle, style & visible);
  setReadOnly(style & readOnly);
}

QPlainTextEdit *IMultiLineEdit::edit() const { return static_cast<QPlainTextEdit *>(widget()); }

IMultiLineEdit &IMultiLineEdit::setFont(const IFont &font) {
  IControl::setFont(font);
  return *this;
}

IMultiLineEdit &IMultiLineEdit::setText(const IString &text) {
  if (widget()) {
    QString plain = text.toQString();
    plain.replace(crLf, QStringLiteral("\n"));
    edit()->setPlainText(plain);
  }
  return *this;
}

IString IMultiLineEdit::text() const {
  return widget() ? IString(withCrLf(edit()->toPlainText())) : IString();
}

IMultiLineEdit &IMultiLineEdit::setReadOnly(bool readOnly) {
  if (widget()) {
    edit()->setReadOnly(readOnly);
    if (readOnly)
      edit()->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  }
  return *this;
}

bool IMultiLineEdit::isReadOnly() const { return widget() && edit()->isReadOnly(); }

IMultiLineEdit &IMultiLineEdit::removeAll() {
  if (widget())
    edit()->clear();
  return *this;
}

IMultiLineEdit &IMultiLineEdit::addLineAsLast(const IString &text) {
  if (!widget())
    return *this;
  QTextCursor cursor(edit()->document());
  cursor.movePosition(QTextCursor::End);
  if (!edit()->document()->isEmpty())
    cursor.insertText(QStringLiteral("\n"));
  cursor.insertText(text.toQString());
  return *this;
}

IMultiLineEdit &IMultiLineEdit::setCursorAtEnd() {
  if (widget())
    edit()->moveCursor(QTextCursor::End);
  return *this;
}

bool IMultiLineEdit::hasSelectedText() const {
  return widget() && edit()->textCursor().hasSelection();
}

IString IMultiLineEdit::selectedText() const {
  return widget() ? IString(withCrLf(edit()->textCursor().selectedText())) : IString();
}

IMultiLineEdit &IMultiLineEdit::cut(unsigned long timestamp) {
  if (hasSelectedText()) {
    copy(timestamp);
    QTextCursor cursor = edit()->textCursor();
    cursor.removeSelectedText();
    edit()->setTextCursor(cursor);
  }
  return *this;
}

IMultiLineEdit &IMultiLineEdit::copy(unsigned long) {
  if (hasSelectedText())
    QGuiApplication::clipboard()->setText(withLf(edit()->textCursor().selectedText()),
                                          QClipboard::Clipboard);
  return *this;
}
