/*
 * Drives an IEntryField inside a shown IFrameWindow through its QLineEdit. It checks that text set
 * by the program and typed text agree, that read-only stops typing but not setText, that font,
 * colour, position and size reach the widget, and how paste and the length limit behave. The paste
 * test runs a table of cases, and fillClipboard sets the system clipboard for each case just
 * before paste.
 */
#include "ids.h"
#include "iexception.h"
#include "ientryfield.h"
#include "ifont.h"
#include "iframewindow.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

TEST(IEntryField, ShowsItsTextAndTakesTypingUnlessReadOnly) {
  IFrameWindow frame(ids::window::mainFrame);
  auto *field = new IEntryField(10, &frame, &frame);
  field->setAutoDeleteObject();
  frame.setClient(field);
  frame.show();
  // Every later step uses edit, so the test stops here if the field is not backed by a QLineEdit.
  auto *edit = qobject_cast<QLineEdit *>(field->widget());
  ASSERT_NE(edit, nullptr);

  field->setText("1");
  EXPECT_EQ(field->text(), IString("1"));
  EXPECT_EQ(edit->text(), QString("1"));

  // setText left the cursor after "1", so the typed "5e3" is appended, giving "15e3".
  QTest::keyClicks(edit, "5e3");
  EXPECT_EQ(field->text(), IString("15e3"));

  field->setReadOnly();
  EXPECT_TRUE(field->isReadOnly());
  QTest::keyClicks(edit, "9");
  EXPECT_EQ(field->text(), IString("15e3"));
  field->setText("Umlaut ä"); // the program still writes it
  EXPECT_EQ(field->text(), IString("Umlaut ä"));
}

TEST(IEntryField, TakesFontAndBackgroundColour) {
  IFrameWindow frame(ids::window::mainFrame);
  IEntryField field(10, &frame, &frame, {{5, 6}, {120, 24}});
  EXPECT_EQ(field.position(), (IPoint{5, 6}));
  EXPECT_EQ(field.size(), (ISize{120, 24}));
  field.setFont(IFont("Helv", 8));
  EXPECT_EQ(field.widget()->font().pointSize(), 8);
  field.setBackgroundColor(IColor(204, 204, 204));
  EXPECT_EQ(field.widget()->palette().color(QPalette::Base), QColor(204, 204, 204));
}

namespace {

/// What the clipboard holds before a paste.
enum class Clipboard { text, empty, pictureOnly };

// The clipboard is cleared first, so the empty kind holds nothing and the other kinds hold only
// what they set. pictureOnly puts an image and no text, which leaves paste nothing to insert.
void fillClipboard(Clipboard kind, const QString &text) {
  QClipboard *clipboard = QApplication::clipboard();
  clipboard->clear();
  if (kind == Clipboard::text)
    clipboard->setText(text);
  else if (kind == Clipboard::pictureOnly) {
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    clipboard->setImage(picture);
  }
}

} // namespace

TEST(IEntryField, PastesTheClipboardsTextAtTheCursorWithinItsLimit) {
  struct Case {
    const char *name;
    Clipboard clipboard;
    QString clipText;
    QString fieldText;
    int selectFrom, selectLength; // a cursor where the length is 0
    unsigned long limit;          // 0: the field's default
    bool readOnly;
    QString result; // what the field holds afterwards
    bool throws;
  };
  // In "cut to the room left" the limit is 5 and "123" leaves room for 2 characters, so only "ab"
  // of "abcdef" goes in, giving "123ab". In "over a selection within the limit" the three selected
  // characters free their room, so "abc" replaces "123", giving "abc45".
  const Case cases[] = {
      {"at the cursor", Clipboard::text, "42", "15", 1, 0, 0, false, "1425", false},
      {"at the end", Clipboard::text, "42", "1", 1, 0, 0, false, "142", false},
      {"over the selection", Clipboard::text, "42", "1234", 1, 2, 0, false, "1424", false},
      {"cut to the room left", Clipboard::text, "abcdef", "123", 3, 0, 5, false, "123ab", false},
      {"over a selection within the limit", Clipboard::text, "abcdef", "12345", 0, 3, 5, false,
       "abc45", false},
      {"nothing fits", Clipboard::text, "abc", "12345", 5, 0, 5, false, "12345", false},
      {"umlauts", Clipboard::text, "Länge", "", 0, 0, 0, false, "Länge", false},
      {"empty clipboard", Clipboard::empty, "", "1", 1, 0, 0, false, "1", true},
      {"empty text", Clipboard::text, "", "1", 1, 0, 0, false, "1", true},
      {"a picture only", Clipboard::pictureOnly, "", "1", 1, 0, 0, false, "1", true},
      {"read-only field", Clipboard::text, "42", "1", 1, 0, 0, true, "1", true},
  };
  for (const Case &c : cases) {
    IFrameWindow frame(ids::window::mainFrame);
    auto *field = new IEntryField(10, &frame, &frame);
    field->setAutoDeleteObject();
    frame.setClient(field);
    frame.show();
    auto *edit = qobject_cast<QLineEdit *>(field->widget());
    if (c.limit)
      field->setLimit(c.limit);
    field->setText(IString(c.fieldText));
    edit->setSelection(c.selectFrom, c.selectLength);
    // For an empty selection the cursor is placed explicitly at selectFrom, where the pasted text
    // is expected.
    if (c.selectLength == 0)
      edit->setCursorPosition(c.selectFrom);
    field->setReadOnly(c.readOnly);
    fillClipboard(c.clipboard, c.clipText);

    // Each throwing case must also leave the field's text unchanged, which is checked below
    // against result.
    if (c.throws)
      EXPECT_THROW(field->paste(), IException) << c.name;
    else
      EXPECT_NO_THROW(field->paste()) << c.name;
    EXPECT_EQ(edit->text(), c.result) << c.name;
  }
}

TEST(IEntryField, HoldsTheWindowSystemsDefaultLimitUntilGivenAnother) {
  IFrameWindow frame(ids::window::mainFrame);
  IEntryField field(10, &frame, &frame);
  EXPECT_EQ(field.limit(), 32767u);
  field.setLimit(37);
  EXPECT_EQ(field.limit(), 37u);
  // The cast gives the largest unsigned long, and the field must then report
  // IEntryField::largestLimit.
  field.setLimit(static_cast<unsigned long>(-1));
  EXPECT_EQ(field.limit(), IEntryField::largestLimit);
  // 40000 characters exceed the starting limit of 32767 and are still kept whole once the limit
  // has been raised.
  field.setText(IString(QString(40000, QChar(u'x'))));
  EXPECT_EQ(field.text().length(), 40000u);
}
