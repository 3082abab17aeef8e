#include "icombobox.h"

#include "listsupport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QSignalBlocker>
#include <QStandardItemModel>

#include <vector>

void IBaseComboBox::initializeComboBox(QComboBox *box, unsigned long id, IWindow *parent,
                                       IWindow *owner, const IRectangle &rectangle,
                                       bool visible) {
  box->setInsertPolicy(QComboBox::NoInsert);
  // The drop-down list is as wide as the box and cuts longer items; its
  // items are one line each, so one item's size serves for all, and a long
  // list opens without measuring every item.
  if (auto *view = qobject_cast<QListView *>(box->view()))
    view->setUniformItemSizes(true);
  if (QLineEdit *edit = box->lineEdit()) {
    box->setCompleter(nullptr); // typing completes nothing and selects nothing
    // Text typed into the entry part is shown, never matched to an item: the
    // window system would select the item with the typed text when Enter is
    // pressed there or the entry part loses the focus.
    QObject::disconnect(edit, &QLineEdit::returnPressed, box, nullptr);
    QObject::disconnect(edit, &QLineEdit::editingFinished, box, nullptr);
    // Enter goes to the enter hook and nowhere else. The box has the focus
    // for its entry part and hands the keys to it itself, past the entry
    // part's filters, so the box's keys are caught too.
    const auto enter = [this] { notifyOwnerGuarded(IEvent::enter); };
    callOnEnterKey(box, enter);
    callOnEnterKey(edit, enter);
  }
  initializeControl(box, id, parent, owner, rectangle, visible);
  QObject::connect(box, &QComboBox::activated,
                   [this] { notifyOwnerGuarded(IEvent::selection); });
}

QComboBox *IBaseComboBox::comboBox() const { return static_cast<QComboBox *>(widget()); }

QComboBox *IBaseComboBox::items() const {
  mergeAddedTexts();
  return widget() ? comboBox() : nullptr;
}

QString IBaseComboBox::wholeText(int row) const {
  const QVariant whole = comboBox()->itemData(row, wholeTextRole);
  return whole.isValid() ? whole.toString() : comboBox()->itemText(row);
}

void IBaseComboBox::insertAtPlace(const QString &text) const {
  QComboBox *box = comboBox();
  const int place = ascendingPlace(text, box->count(), [this](int i) { return wholeText(i); });
  // The window system selects the first item put into an empty list; here
  // inserting selects nothing, and typed text stays.
  const int selected = box->currentIndex();
  const QString typed = box->currentText();
  const QString shown = shownText(text);
  box->insertItem(place, shown, shown.size() != text.size() ? QVariant(text) : QVariant());
  if (selected < 0) {
    box->setCurrentIndex(-1);
    if (box->isEditable())
      box->setEditText(typed);
  }
}

void IBaseComboBox::mergeAddedTexts() const {
  if (m_added.isEmpty())
    return;
  QStringList added;
  added.swap(m_added);
  QComboBox *box = widget() ? comboBox() : nullptr;
  if (!box)
    return;
  const QSignalBlocker blocker(box);
  auto *model = qobject_cast<QStandardItemModel *>(box->model());
  if (added.size() < fewTextsToMerge || !model) {
    for (const QString &text : added)
      insertAtPlace(text);
    return;
  }

  // The list is filled anew in the merged order; the selected item stays
  // selected, and the entry part keeps its text.
  const int count = box->count();
  QStringList texts;
  texts.reserve(count + added.size());
  for (int row = 0; row < count; ++row)
    texts.append(wholeText(row));
  const int selected = box->currentIndex();
  const QString typed = box->currentText();
  const std::vector<int> order = ascendingMerge(texts, added);
  texts.append(added);

  QList<QStandardItem *> rows;
  rows.reserve(texts.size());
  int selectedRow = -1;
  for (int index : order) {
    const QString &text = texts[index];
    auto *row = new QStandardItem(shownText(text));
    if (row->text().size() != text.size())
      row->setData(text, wholeTextRole);
    if (index == selected)
      selectedRow = static_cast<int>(rows.size());
    rows.append(row);
  }
  box->clear();
  model->invisibleRootItem()->appendRows(rows);
  box->setCurrentIndex(selectedRow);
  if (box->isEditable())
    box->setEditText(typed);
}

unsigned long IBaseComboBox::count() const {
  const QComboBox *box = items();
  return box ? static_cast<unsigned long>(box->count()) : 0;
}

IBaseComboBox &IBaseComboBox::removeAll() {
  m_added.clear();
  if (QComboBox *box = widget() ? comboBox() : nullptr) {
    const QSignalBlocker blocker(box);
    box->clear();
  }
  return *this;
}

IBaseComboBox &IBaseComboBox::addAscending(const IString &text) {
  QComboBox *box = widget() ? comboBox() : nullptr;
  if (!box)
    return *this;
  if (m_added.isEmpty() && box->count() < shortListLength) {
    const QSignalBlocker blocker(box);
    insertAtPlace(text.toQString());
    return *this;
  }
  // Merged in before the list is next read, or when the window system
  // next has the box to show.
  if (m_added.isEmpty())
    QMetaObject::invokeMethod(box, [this] { mergeAddedTexts(); }, Qt::QueuedConnection);
  m_added.append(text.toQString());
  return *this;
}

unsigned long IBaseComboBox::selection() const {
  const QComboBox *box = items();
  if (!box || box->currentIndex() < 0)
    return notFound;
  return static_cast<unsigned long>(box->currentIndex());
}

IString IBaseComboBox::itemText(unsigned long index) const {
  if (index >= count())
    throw noSuchItem(index);
  return IString(wholeText(static_cast<int>(index)));
}

IBaseComboBox &IBaseComboBox::select(unsigned long index, bool select) {
  if (index >= count())
    throw noSuchItem(index);
  QComboBox *box = comboBox();
  const int row = static_cast<int>(index);
  if (!select && box->currentIndex() != row)
    return *this; // that item is not selected: nothing changes
  {
    const QSignalBlocker blocker(box);
    box->setCurrentIndex(select ? row : -1);
  }
  notifyOwner(IEvent::selection);
  return *this;
}

IComboBox::IComboBox(unsigned long id, IWindow *parent, IWindow *owner,
                     const IRectangle &rectangle, const Style &style) {
  auto *box = new QComboBox(widgetForParent(parent));
  box->setEditable(!(style & readOnlyDropDownType));
  initializeComboBox(box, id, parent, owner, rectangle, style & visible);
}
