#include "ilistbox.h"

#include "listsupport.h"

#include <QItemSelection>
#include <QListWidget>
#include <QSignalBlocker>

#include <vector>

void IBaseListBox::initializeListBox(QListWidget *list, unsigned long id, IWindow *parent,
                                     IWindow *owner, const IRectangle &rectangle, bool visible) {
  callOnEnterKey(list, [this] { notifyOwnerGuarded(IEvent::enter); });
  initializeControl(list, id, parent, owner, rectangle, visible);
  QObject::connect(list, &QListWidget::itemSelectionChanged,
                   [this] { notifyOwnerGuarded(IEvent::selection); });
  QObject::connect(list, &QListWidget::itemDoubleClicked,
                   [this] { notifyOwnerGuarded(IEvent::enter); });
}

QListWidget *IBaseListBox::listWidget() const { return static_cast<QListWidget *>(widget()); }

QListWidget *IBaseListBox::items() const {
  mergeAddedTexts();
  return widget() ? listWidget() : nullptr;
}

QString IBaseListBox::wholeText(int row) const {
  const QListWidgetItem *item = listWidget()->item(row);
  const QVariant whole = item->data(wholeTextRole);
  return whole.isValid() ? whole.toString() : item->text();
}

void IBaseListBox::insertAtPlace(const QString &text) const {
  QListWidget *list = listWidget();
  const int place = ascendingPlace(text, list->count(), [this](int i) { return wholeText(i); });
  auto *item = new QListWidgetItem(shownText(text));
  if (item->text().size() != text.size())
    item->setData(wholeTextRole, text);
  list->insertItem(place, item);
}

void IBaseListBox::mergeAddedTexts() const {
  if (m_added.isEmpty())
    return;
  QStringList added;
  added.swap(m_added);
  QListWidget *list = widget() ? listWidget() : nullptr;
  if (!list)
    return;
  const QSignalBlocker blocker(list);
  if (added.size() < fewTextsToMerge) {
    for (const QString &text : added)
      insertAtPlace(text);
    return;
  }

  // The list is filled anew in the merged order; selected items stay
  // selected, and the current item stays current.
  const int count = list->count();
  QStringList texts;
  texts.reserve(count + added.size());
  std::vector<bool> selected(static_cast<std::size_t>(count));
  for (int row = 0; row < count; ++row) {
    texts.append(wholeText(row));
    selected[static_cast<std::size_t>(row)] = list->item(row)->isSelected();
  }
  const int current = list->currentRow();
  const std::vector<int> order = ascendingMerge(texts, added);
  texts.append(added);

  QStringList shown;
  shown.reserve(texts.size());
  for (int index : order)
    shown.append(shownText(texts[index]));
  list->clear();
  list->addItems(shown);
  QItemSelection selection;
  int currentRow = -1;
  for (int row = 0; row < static_cast<int>(order.size()); ++row) {
    const int index = order[static_cast<std::size_t>(row)];
    if (shown[row].size() != texts[index].size())
      list->item(row)->setData(wholeTextRole, texts[index]);
    if (index < count && selected[static_cast<std::size_t>(index)]) {
      const QModelIndex item = list->model()->index(row, 0);
      selection.select(item, item);
    }
    if (index == current)
      currentRow = row;
  }
  list->selectionModel()->select(selection, QItemSelectionModel::Select);
  if (currentRow >= 0)
    list->selectionModel()->setCurrentIndex(list->model()->index(currentRow, 0),
                                            QItemSelectionModel::NoUpdate);
}

unsigned long IBaseListBox::count() const {
  const QListWidget *list = items();
  return list ? static_cast<unsigned long>(list->count()) : 0;
}

IBaseListBox &IBaseListBox::removeAll() {
  m_added.clear();
  if (QListWidget *list = widget() ? listWidget() : nullptr) {
    const QSignalBlocker blocker(list);
    list->clear();
  }
  return *this;
}

IBaseListBox &IBaseListBox::addAscending(const IString &text) {
  QListWidget *list = widget() ? listWidget() : nullptr;
  if (!list)
    return *this;
  if (m_added.isEmpty() && list->count() < shortListLength) {
    const QSignalBlocker blocker(list);
    insertAtPlace(text.toQString());
    return *this;
  }
  // Merged in before the list is next read, or when the window system
  // next has the list to show.
  if (m_added.isEmpty())
    QMetaObject::invokeMethod(list, [this] { mergeAddedTexts(); }, Qt::QueuedConnection);
  m_added.append(text.toQString());
  return *this;
}

unsigned long IBaseListBox::selection() const {
  const unsigned long total = count();
  for (unsigned long i = 0; i < total; ++i)
    if (isSelected(i))
      return i;
  return notFound;
}

bool IBaseListBox::isSelected(unsigned long index) const {
  if (index >= count())
    return false;
  return listWidget()->item(static_cast<int>(index))->isSelected();
}

IString IBaseListBox::itemText(unsigned long index) const {
  if (index >= count())
    throw noSuchItem(index);
  return IString(wholeText(static_cast<int>(index)));
}

IBaseListBox &IBaseListBox::select(unsigned long index, bool select) {
  if (index >= count())
    throw noSuchItem(index);
  {
    const QSignalBlocker blocker(listWidget());
    listWidget()->item(static_cast<int>(index))->setSelected(select);
  }
  notifyOwner(IEvent::selection);
  return *this;
}

IBaseListBox &IBaseListBox::selectAll() {
  QListWidget *list = items();
  if (!list)
    return *this;
  if (list->count() > 0) {
    // One range: item by item, every later test of an item's selection
    // would look through one range per item.
    const QSignalBlocker blocker(list);
    const QItemSelection all(list->model()->index(0, 0),
                             list->model()->index(list->count() - 1, 0));
    list->selectionModel()->select(all, QItemSelectionModel::Select);
  }
  notifyOwner(IEvent::selection);
  return *this;
}

IBaseListBox &IBaseListBox::deselectAll() {
  if (!items())
    return *this;
  {
    const QSignalBlocker blocker(listWidget());
    listWidget()->clearSelection();
  }
  notifyOwner(IEvent::selection);
  return *this;
}

void IBaseListBox::prepareAscendingOrder() { ::prepareAscendingOrder(); }

IListBox::IListBox(unsigned long id, IWindow *parent, IWindow *owner,
                   const IRectangle &rectangle, const Style &style) {
  auto *list = new QListWidget(widgetForParent(parent));
  if (style & multipleSelect)
    list->setSelectionMode(QAbstractItemView::MultiSelection);
  else if (style & extendedSelect)
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
  else
    list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setHorizontalScrollBarPolicy((style & horizontalScroll) ? Qt::ScrollBarAlwaysOn
                                                                : Qt::ScrollBarAlwaysOff);
  // A long list is laid out a part at a time between other events, so that
  // the window answers while a list of many thousand items is measured.
  list->setLayoutMode(QListView::Batched);
  list->setBatchSize(shortListLength);
  initializeListBox(list, id, parent, owner, rectangle, style & visible);
}
