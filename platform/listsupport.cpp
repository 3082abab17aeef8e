#include "listsupport.h"

#include <QCollator>
#include <QEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QWidget>

#include <algorithm>
#include <iterator>
#include <numeric>
#include <utility>

namespace {

class EnterKeyFilter : public QObject {
public:
  EnterKeyFilter(QObject *parent, std::function<void()> onEnter)
      : QObject(parent), m_onEnter(std::move(onEnter)) {}

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent *>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        m_onEnter();
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }

private:
  std::function<void()> m_onEnter;
};

const QCollator &germanCollator() {
  static const QCollator collator{QLocale(QLocale::German, QLocale::Germany)};
  return collator;
}

} // namespace

void prepareAscendingOrder() {
  // The collation's rules are loaded by its first comparison.
  germanCollator().compare(QStringLiteral("a"), QStringLiteral("b"));
}

int ascendingPlace(const QString &text, int count, const std::function<QString(int)> &itemAt) {
  // The items are in ascending order: the place is after the last item that
  // sorts before text or equal to it.
  const QCollator &collator = germanCollator();
  int low = 0;
  int high = count;
  while (low < high) {
    const int middle = low + (high - low) / 2;
    if (collator.compare(text, itemAt(middle)) < 0)
      high = middle;
    else
      low = middle + 1;
  }
  return low;
}

std::vector<int> ascendingMerge(const QStringList &items, const QStringList &added) {
  // Lists are often filled in pairs with the same texts (the converter
  // panel's unit box and target list): the order found for one serves the
  // next merge of the same texts, once.
  static QStringList lastItems;
  static QStringList lastAdded;
  static std::vector<int> lastOrder;
  if (!lastOrder.empty() && items == lastItems && added == lastAdded) {
    lastItems.clear();
    lastAdded.clear();
    return std::exchange(lastOrder, {});
  }

  // Sort keys compare as the collator compares, by bytes; only the empty
  // text, which the collator puts before every other, is set apart.
  const QCollator &collator = germanCollator();
  struct Entry {
    QCollatorSortKey key;
    bool empty;
  };
  std::vector<Entry> entries;
  entries.reserve(static_cast<std::size_t>(items.size() + added.size()));
  for (const QStringList *texts : {&items, &added})
    for (const QString &text : *texts)
      entries.push_back({collator.sortKey(text), text.isEmpty()});
  const auto before = [&entries](int a, int b) {
    const Entry &first = entries[static_cast<std::size_t>(a)];
    const Entry &second = entries[static_cast<std::size_t>(b)];
    if (first.empty || second.empty)
      return first.empty && !second.empty;
    return first.key.compare(second.key) < 0;
  };

  // Each added text goes after every equal one added before it, and after
  // every equal item: a stable sort of the added texts, and a merge that
  // takes the items first where they are equal.
  std::vector<int> indexes(entries.size());
  std::iota(indexes.begin(), indexes.end(), 0);
  const auto firstAdded = indexes.begin() + items.size();
  std::stable_sort(firstAdded, indexes.end(), before);
  std::vector<int> order;
  order.reserve(indexes.size());
  std::merge(indexes.begin(), firstAdded, firstAdded, indexes.end(), std::back_inserter(order),
             before);
  lastItems = items;
  lastAdded = added;
  lastOrder = order;
  return order;
}

QString shownText(const QString &text, int longest) {
  return IString(text).shortened(static_cast<std::size_t>(longest)).toQString();
}

IException noSuchItem(unsigned long index) {
  return IException(IString("Es gibt keinen Listeneintrag mit dem Index ") +
                    IString(static_cast<int>(index)) + IString("."));
}

void callOnEnterKey(QWidget *widget, std::function<void()> onEnter) {
  widget->installEventFilter(new EnterKeyFilter(widget, std::move(onEnter)));
}
