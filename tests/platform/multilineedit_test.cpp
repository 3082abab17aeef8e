#include "ids.h"
#include "imultilineedit.h"
#include "ifont.h"
#include "iframewindow.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A shown frame whose client is a read-only multi-line edit.
class MultiLineEditTest : public testing::Test {
protected:
  MultiLineEditTest() {
    field = new IMultiLineEdit(ids::window::resultField, &frame, &frame);
    field->setAutoDeleteObject();
    field->setFont(IFont("Helv", 8));
    field->setReadOnly();
    frame.setClient(field);
    frame.sizeTo({300, 200});
    frame.show();
    QApplication::processEvents();
    edit()->setFocus();
  }
  QPlainTextEdit *edit() const { return qobject_cast<QPlainTextEdit *>(field->widget()); }

  IFrameWindow frame{ids::window::mainFrame};
  IMultiLineEdit *field = nullptr;
};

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
