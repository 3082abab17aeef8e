#include "ids.h"
#include "ientryfield.h"
#include "ifont.h"
#include "iframewindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

TEST(IEntryField, ShowsItsTextAndTakesTypingUnlessReadOnly) {
  IFrameWindow frame(ids::window::mainFrame);
  auto *field = new IEntryField(10, &frame, &frame);
  field->setAutoDeleteObject();
  frame.setClient(field);
  frame.show();
  auto *edit = qobject_cast<QLineEdit *>(field->widget());
  ASSERT_NE(edit, nullptr);

  field->setText("1");
  EXPECT_EQ(field->text(), IString("1"));
  EXPECT_EQ(edit->text(), QString("1"));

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
