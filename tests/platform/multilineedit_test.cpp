#include "ids.h"
#include "imultilineedit.h"
#include "ifont.h"
#include "iframewindow.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTextDocument>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

/// A shown frame of 300 × 200 whose client is a read-only multi-line edit.
struct FieldInFrame {
  FieldInFrame() {
    field = new IMultiLineEdit(ids::window::resultField, &frame, &frame);
    field->setAutoDeleteObject();
    field->setFont(IFont("Helv", 8));
    field->setReadOnly();
    frame.setClient(field);
    frame.sizeTo({300, 200});
    frame.show();
    QApplication::processEvents();
  }
  QPlainTextEdit *edit() const { return qobject_cast<QPlainTextEdit *>(field->widget()); }

  IFrameWindow frame{ids::window::mainFrame};
  IMultiLineEdit *field = nullptr;
};

class MultiLineEditTest : public testing::Test, public FieldInFrame {
protected:
  MultiLineEditTest() { edit()->setFocus(); }
};

/// Result lines as a request writes them: a line and an empty line each.
std::vector<IString> resultLines(int results) {
  std::vector<IString> lines;
  for (int i = 1; i <= results; ++i) {
    lines.push_back(IString(QString("%1.5 km").arg(i)));
    lines.push_back(IString());
  }
  return lines;
}

IString joined(const std::vector<IString> &lines) {
  QString text;
  for (std::size_t i = 0; i < lines.size(); ++i)
    text += (i ? "\r\n" : "") + lines[i].toQString();
  return IString(text);
}

} // namespace

TEST_F(MultiLineEditTest, LinesAppendedByTheProgramAreHandedOutWithCrLf) {
  field->addLineAsLast("1.5 km");
  field->addLineAsLast("");
  field->addLineAsLast("1500 m");
  field->addLineAsLast("");
  EXPECT_EQ(field->text(), IString("1.5 km\r\n\r\n1500 m\r\n"));
  field->setCursorAtEnd();
  EXPECT_TRUE(edit()->textCursor().atEnd());

  field->removeAll();
  EXPECT_EQ(field->text(), IString(""));
  field->addLineAsLast("erste"); // no line break before the first line
  EXPECT_EQ(field->text(), IString("erste"));
}

TEST_F(MultiLineEditTest, ReadOnlyToTheUserWhoCanStillSelectWithTheKeyboardAndMouse) {
  field->addLineAsLast("1500 m");
  EXPECT_TRUE(field->isReadOnly());
  QTest::keyClicks(edit(), "x");
  QTest::keyClick(edit(), Qt::Key_Backspace);
  EXPECT_EQ(field->text(), IString("1500 m"));

  field->setCursorAtEnd();
  QTest::keyClick(edit(), Qt::Key_Left, Qt::ShiftModifier);
  EXPECT_EQ(field->selectedText(), IString("m"));

  const QPoint start = edit()->cursorRect(QTextCursor(edit()->document())).center();
  QTest::mouseClick(edit()->viewport(), Qt::LeftButton, {}, start);
  EXPECT_FALSE(field->hasSelectedText());
  QTest::keyClick(edit(), Qt::Key_End, Qt::ShiftModifier);
  EXPECT_EQ(field->selectedText(), IString("1500 m"));
}

TEST_F(MultiLineEditTest, CopyAndCutPutTheSelectionOnTheClipboardWithTheDesktopsLineFeeds) {
  field->setText("1.5 km\r\n\r\n1500 m\r\n");
  edit()->selectAll();
  EXPECT_EQ(field->selectedText(), IString("1.5 km\r\n\r\n1500 m\r\n"));
  field->copy(0);
  EXPECT_EQ(QApplication::clipboard()->text(), QString("1.5 km\n\n1500 m\n"));
  EXPECT_EQ(field->text(), IString("1.5 km\r\n\r\n1500 m\r\n"));

  QTextCursor first(edit()->document());
  first.movePosition(QTextCursor::EndOfLine, QTextCursor::KeepAnchor);
  edit()->setTextCursor(first);
  field->cut(0); // also while read-only
  EXPECT_EQ(QApplication::clipboard()->text(), QString("1.5 km"));
  EXPECT_EQ(field->text(), IString("\r\n\r\n1500 m\r\n"));
  EXPECT_FALSE(field->hasSelectedText());

  // Without a selection the clipboard keeps what it holds.
  field->copy(0);
  field->cut(0);
  EXPECT_EQ(QApplication::clipboard()->text(), QString("1.5 km"));
  EXPECT_EQ(field->text(), IString("\r\n\r\n1500 m\r\n"));
}

// The program's changes to the field are laid out and shown as one; what is
// shown and what every operation sees must be the whole text all the same.
TEST(MultiLineEdit, LinesWrittenOneByOneAreShownAsTheWholeTextWouldBe) {
  for (const int results : {3, 30}) { // within the field, and beyond its height
    const std::vector<IString> lines = resultLines(results);
    FieldInFrame whole;
    whole.field->setText(joined(lines));
    QApplication::processEvents();
    FieldInFrame written;
    written.field->addLineAsLast("an old result that goes");
    for (QPlainTextEdit *edit : {whole.edit(), written.edit()}) {
      edit->setFocusPolicy(Qt::NoFocus); // neither draws a text cursor
      edit->clearFocus();
    }
    QApplication::processEvents();

    written.field->removeAll();
    for (const IString &line : lines)
      written.field->addLineAsLast(line);
    // Drawn before the message loop runs again, as a box shown next would.
    EXPECT_EQ(written.edit()->grab().toImage(), whole.edit()->grab().toImage()) << results;
    EXPECT_EQ(written.edit()->toPlainText(), whole.edit()->toPlainText()) << results;

    whole.field->setCursorAtEnd();
    written.field->setCursorAtEnd();
    QApplication::processEvents();
    EXPECT_EQ(written.edit()->grab().toImage(), whole.edit()->grab().toImage()) << results;
    EXPECT_EQ(written.field->text(), joined(lines)) << results;
  }
}

TEST_F(MultiLineEditTest, TheUserWorksOnTheWholeTextRightAfterTheProgramWroteIt) {
  field->addLineAsLast("alt");
  field->removeAll();
  field->addLineAsLast("1.5 km");
  field->addLineAsLast("");
  QTest::keyClick(edit(), Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(field->selectedText(), IString("1.5 km\r\n"));
  field->removeAll();
  EXPECT_FALSE(field->hasSelectedText());
  EXPECT_EQ(field->text(), IString());
}

TEST_F(MultiLineEditTest, RedrawsItselfOnceTheProgramHasWritten) {
  struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override {
      paints += event->type() == QEvent::Paint;
      return false;
    }
  } counter;
  edit()->viewport()->installEventFilter(&counter);
  field->removeAll();
  field->addLineAsLast("1500 m");
  // The message loop alone (no event for the field) brings the new text on
  // screen, within a few rounds.
  for (int round = 0; round < 10 && counter.paints == 0; ++round)
    QApplication::processEvents();
  EXPECT_GT(counter.paints, 0);
}

TEST_F(MultiLineEditTest, UndoNeverBringsBackTextTheProgramRemoved) {
  field->setReadOnly(false);
  field->setCursorAtEnd();
  QTest::keyClicks(edit(), "getippt");
  field->removeAll();
  field->addLineAsLast("1500 m");
  field->setCursorAtEnd();
  for (int undo = 0; undo < 3; ++undo) {
    QTest::keyClick(edit(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(field->text().toQString().contains("getippt")) << undo;
  }
  const IString before = field->text();
  QTest::keyClicks(edit(), "!");
  QTest::keyClick(edit(), Qt::Key_Z, Qt::ControlModifier); // the user's own typing
  EXPECT_EQ(field->text(), before);
}

// The program's lines are laid out when the message loop runs next. A field
// destroyed before then takes its window, its text and the unfinished edit
// with it, and the loop then finishes nothing. Finishing the edit on the
// freed window would read freed memory, which only the sanitizers report
// (scripts/test-sanitized); here the edit is seen open until the field goes,
// and everything it works on gone after.
TEST(MultiLineEdit, GoesWithItsWindowWhileTheProgramsLinesAreBeingLaidOut) {
  auto field = std::make_unique<FieldInFrame>();
  field->field->removeAll();
  for (const IString &line : resultLines(100))
    field->field->addLineAsLast(line);
  QPlainTextEdit *plain = field->edit(); // the window, not the field's operations
  const QPointer<QPlainTextEdit> window = plain;
  const QPointer<QTextDocument> text = plain->document();
  const QPointer<QScrollBar> scrollBar = plain->verticalScrollBar();
  // Still open: two hundred lines, and the scroll bar not yet told.
  EXPECT_EQ(text->blockCount(), 200);
  EXPECT_EQ(scrollBar->maximum(), 0);

  field.reset();
  EXPECT_TRUE(window.isNull());
  EXPECT_TRUE(text.isNull());
  EXPECT_TRUE(scrollBar.isNull());
  QApplication::processEvents(); // nothing is left to finish the lines
}
