#include "imultilineedit.h"

#include "ifont.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QMetaObject>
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

const QString programEditName = QStringLiteral("metrona-program-edit");

/// The program's changes to the text, one after the other, made as one edit:
/// the text is complete at once, but the field lays it out and updates its
/// views (the scroll bar's range among them) only once, when the edit ends,
/// rather than after every change. The edit ends before any other operation
/// of the field, before any event reaches the field (its painting among
/// them), and at the latest when the message loop runs next.
///
/// An edit that empties the field starts the history of undoing afresh, as
/// replacing the text does: the history holds nothing of that edit.
class ProgramEdit : public QObject {
public:
  explicit ProgramEdit(QPlainTextEdit *edit) : QObject(edit), m_edit(edit) {
    setObjectName(programEditName);
    edit->installEventFilter(this);
    edit->viewport()->installEventFilter(this);
  }

  /// The cursor of the edit, at the end of the text. Begins the edit if none
  /// is open; emptying ends the open one and begins another.
  QTextCursor &cursorAtEnd(bool emptying = false) {
    if (emptying)
      end();
    QTextDocument *document = m_edit->document();
    if (!m_open) {
      if (emptying && document->isUndoRedoEnabled()) {
        document->setUndoRedoEnabled(false); // also forgets the history
        m_undoAfterwards = true;
      }
      m_cursor = QTextCursor(document);
      m_cursor.beginEditBlock();
      m_open = true;
      QMetaObject::invokeMethod(this, &ProgramEdit::end, Qt::QueuedConnection);
    }
    // Set rather than moved there: a move would lay the last line out now.
    m_cursor.setPosition(document->characterCount() - 1);
    return m_cursor;
  }

  void end() {
    if (!m_open)
      return;
    m_open = false;
    m_cursor.endEditBlock();
    m_cursor = QTextCursor();
    if (m_undoAfterwards) {
      m_undoAfterwards = false;
      m_edit->document()->setUndoRedoEnabled(true);
    }
  }

protected:
  bool eventFilter(QObject *, QEvent *) override {
    end();
    return false;
  }

private:
  QPlainTextEdit *m_edit;
  QTextCursor m_cursor;
  bool m_open = false;
  bool m_undoAfterwards = false;
};

ProgramEdit *programEdit(QPlainTextEdit *edit) {
  if (QObject *found = edit->findChild<QObject *>(programEditName, Qt::FindDirectChildrenOnly))
    return static_cast<ProgramEdit *>(found);
  return new ProgramEdit(edit);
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

QPlainTextEdit *IMultiLineEdit::edit() const {
  auto *plain = static_cast<QPlainTextEdit *>(widget());
  // Every other operation works on the text as the program's edit left it.
  if (plain)
    programEdit(plain)->end();
  return plain;
}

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
  if (auto *plain = static_cast<QPlainTextEdit *>(widget())) {
    QTextCursor &cursor = programEdit(plain)->cursorAtEnd(true);
    cursor.setPosition(0, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
  }
  return *this;
}

IMultiLineEdit &IMultiLineEdit::addLineAsLast(const IString &text) {
  auto *plain = static_cast<QPlainTextEdit *>(widget());
  if (!plain)
    return *this;
  QTextCursor &cursor = programEdit(plain)->cursorAtEnd();
  if (!plain->document()->isEmpty())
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
