// Long lists in the list box and the combination box: the ascending order of
// many items added one by one, what stays when they are merged into a list
// that holds items already, and items of millions of characters.

#include "ids.h"
#include "icombobox.h"
#include "iframewindow.h"
#include "ihandler.h"
#include "ilistbox.h"
#include "imulticellcanvas.h"

#include <QApplication>
#include <QCollator>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

class NotificationCount : public ISelectHandler {
public:
  int count = 0;

protected:
  bool handleSelection(IControlEvent &) override {
    ++count;
    return true;
  }
  bool handleEnter(IControlEvent &) override {
    ++count;
    return true;
  }
};

// Texts in no order, with what German order has to tell apart or take as
// equal: umlauts and ß, case, blanks, digits, punctuation, code page 850
// signs, the empty text, texts that only an ignorable control character
// tells apart, duplicates, and texts longer than a list shows.
std::vector<QString> manyTexts(int count) {
  const std::vector<QString> stems = {
      "Länge",  "Lange",   "lange",   "LÄNGE",  "Leistung", "Äquivalent", "Apfel", "apfel",
      "Straße", "Strasse", "Öl",      "Ol",     "Zürich",   "Zurich",     "µ",     "°C",
      "²",      "(m)",     "-x",      "x-",     " a",       "a ",         "a  b",  "10",
      "9",      "1e5",     "",        "\x01",   "a\x01" "b", "ab",       "Meter (m)",  "Meter (m) ",
      QString(300, QChar(u'w')) + "1", QString(300, QChar(u'w')) + "0",
  };
  std::vector<QString> texts;
  std::uint32_t random = 12345;
  for (int i = 0; i < count; ++i) {
    random = random * 1664525u + 1013904223u;
    QString text = stems[(random >> 8) % stems.size()];
    if ((random >> 20) % 4 != 0)
      text += QString::number((random >> 12) % 97);
    texts.push_back(text);
  }
  return texts;
}

// The list after adding each text in turn after every item that sorts before
// it or equal to it, the rule of a list kept in ascending order.
std::vector<QString> ascendingAfterAdding(std::vector<QString> list,
                                          const std::vector<QString> &added) {
  const QCollator collator{QLocale(QLocale::German, QLocale::Germany)};
  for (const QString &text : added) {
    const auto place =
        std::upper_bound(list.begin(), list.end(), text, [&](const QString &a, const QString &b) {
          return collator.compare(a, b) < 0;
        });
    list.insert(place, text);
  }
  return list;
}

// A shown frame with a canvas that owns a multiple-selection list box and a
// drop-down combination box.
class LongListTest : public testing::Test {
protected:
  LongListTest() {
    frame.setClient(&canvas);
    list = new IListBox(ids::window::targetList, &canvas, &canvas, {},
                        IListBox::defaultStyle() | IListBox::multipleSelect);
    list->setAutoDeleteObject();
    canvas.addToCell(list, 1, 1);
    box = new IComboBox(ids::window::unitBox, &canvas, &canvas, {}, IComboBox::dropDownType | IComboBox::visible);
    box->setAutoDeleteObject();
    canvas.addToCell(box, 2, 1);
    handler.handleEventsFor(&canvas);
    frame.sizeTo({400, 300});
    frame.show();
    QApplication::processEvents();
  }

  void add(const std::vector<QString> &texts) {
    for (const QString &text : texts) {
      list->addAscending(IString(text));
      box->addAscending(IString(text));
    }
  }
  static std::vector<QString> items(const IBaseListBox *control) {
    std::vector<QString> texts;
    for (unsigned long i = 0; i < control->count(); ++i)
      texts.push_back(control->itemText(i).toQString());
    return texts;
  }
  static std::vector<QString> items(const IBaseComboBox *control) {
    std::vector<QString> texts;
    for (unsigned long i = 0; i < control->count(); ++i)
      texts.push_back(control->itemText(i).toQString());
    return texts;
  }
  QListWidget *listWidget() const { return qobject_cast<QListWidget *>(list->widget()); }
  QComboBox *comboBox() const { return qobject_cast<QComboBox *>(box->widget()); }

  IFrameWindow frame{ids::window::mainFrame};
  IMultiCellCanvas canvas{1, &frame, &frame};
  IListBox *list = nullptr;
  IComboBox *box = nullptr;
  NotificationCount handler;
};

} // namespace

TEST_F(LongListTest, ManyItemsStandInAscendingOrderAndTheSelectionStays) {
  struct Case {
    const char *what;
    int before; // items in the lists before, one of them selected
    int added;
  };
  const Case cases[] = {
      {"many into empty lists", 0, 3000},
      {"many into short lists", 20, 3000},
      {"many into long lists", 1500, 2500},
      {"a few into long lists", 2000, 7},
  };
  const std::vector<QString> texts = manyTexts(6000);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    list->removeAll();
    box->removeAll();
    const std::vector<QString> before(texts.begin(), texts.begin() + c.before);
    const std::vector<QString> added(texts.begin() + c.before,
                                     texts.begin() + c.before + c.added);
    add(before);
    const QString chosen = "Gewählt";
    const QString typed = "getippt";
    if (c.before > 0) {
      add({chosen});
      const std::vector<QString> listItems = items(list);
      list->select(static_cast<unsigned long>(
          std::find(listItems.begin(), listItems.end(), chosen) - listItems.begin()));
      const std::vector<QString> boxItems = items(box);
      box->select(static_cast<unsigned long>(
          std::find(boxItems.begin(), boxItems.end(), chosen) - boxItems.begin()));
      comboBox()->setEditText(typed);
    }
    handler.count = 0;

    add(added);
    std::vector<QString> existing = ascendingAfterAdding({}, before);
    if (c.before > 0)
      existing = ascendingAfterAdding(existing, {chosen});
    const std::vector<QString> expected = ascendingAfterAdding(existing, added);
    // The window system shows every item before the program reads one.
    QApplication::processEvents();
    EXPECT_EQ(static_cast<std::size_t>(listWidget()->count()), expected.size());
    EXPECT_EQ(static_cast<std::size_t>(comboBox()->count()), expected.size());
    EXPECT_TRUE(items(list) == expected) << "list box";
    EXPECT_TRUE(items(box) == expected) << "combination box";
    EXPECT_EQ(handler.count, 0) << "adding notifies nothing";

    if (c.before > 0) {
      const auto place = static_cast<unsigned long>(
          std::find(expected.begin(), expected.end(), chosen) - expected.begin());
      EXPECT_EQ(list->selection(), place);
      EXPECT_TRUE(list->isSelected(place));
      EXPECT_EQ(listWidget()->selectedItems().size(), 1);
      EXPECT_EQ(box->selection(), place);
      EXPECT_EQ(comboBox()->currentText(), typed);
    } else {
      EXPECT_EQ(list->selection(), IListBox::notFound);
      EXPECT_EQ(box->selection(), IComboBox::notFound);
    }
  }
}

TEST_F(LongListTest, AnItemOfMillionsOfCharactersIsShownCutAndKeepsItsWholeText) {
  const QString huge = "Riesig (" + QString(3 << 20, QChar(u'r')) + ")";
  const QString longest(IControl::longestShownText, QChar(u'l')); // shown whole
  const QString longer = longest + "!";    // shown cut
  for (int others : {2, 2000}) {
    SCOPED_TRACE(others == 2 ? "in a short list" : "in a long list");
    list->removeAll();
    box->removeAll();
    std::vector<QString> texts = manyTexts(others);
    texts.insert(texts.begin() + others / 2, {huge, longer, longest});
    add(texts);
    const std::vector<QString> expected = ascendingAfterAdding({}, texts);
    EXPECT_TRUE(items(list) == expected);
    EXPECT_TRUE(items(box) == expected);

    for (const QString &whole : {huge, longer, longest}) {
      const auto place = std::find(expected.begin(), expected.end(), whole) - expected.begin();
      const QString shown = whole.size() > longest.size()
                                ? whole.left(longest.size() - 1) + QChar(0x2026)
                                : whole;
      EXPECT_EQ(listWidget()->item(static_cast<int>(place))->text(), shown);
      EXPECT_EQ(comboBox()->itemText(static_cast<int>(place)), shown);
      EXPECT_EQ(list->itemText(static_cast<unsigned long>(place)).toQString(), whole);
      EXPECT_EQ(box->itemText(static_cast<unsigned long>(place)).toQString(), whole);
    }
    // Selected, the huge item is shown cut in the entry part too.
    const auto place = std::find(expected.begin(), expected.end(), huge) - expected.begin();
    box->select(static_cast<unsigned long>(place));
    EXPECT_EQ(comboBox()->lineEdit()->text().size(), longest.size());
    EXPECT_EQ(box->itemText(box->selection()).toQString(), huge);
    QApplication::processEvents();
  }
}
