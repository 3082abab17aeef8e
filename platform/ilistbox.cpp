#include "ilistbox.h"

#include "listsupport.h"

#include <QListWidget>
#include <QSignalBlocker>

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

unsigned long IBaseListBox::count() const {
  return widget() ? static_cast<unsigned long>(listWidget()->count()) : 0;
}

IBaseListBox &IBaseListBox::removeAll() {
  if (QListWidget *list = widget() ? listWidget() : nullptr) {
    const QSignalBlocker blocker(list);
    list->clear();
  }
  return *this;
}

unsigned long IBaseListBox::addAscending(const IString &text) {
  QListWidget *list = widget() ? listWidget() : nullptr;
  if (!list)
    return notFound;
  const QSignalBlocker blocker(list);
  const int place = ascendingPlace(text.toQString(), list->count(),
                                   [list](int i) { return list->item(i)->text(); });
  list->insertItem(place, text.toQString());
  return static_cast<unsigned long>(place);
}

unsigned long IBaseListBox::selection() const {
  const unsigned long items = count();
  for (unsigned long i = 0; i < items; ++i)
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
  return IString(listWidget()->item(static_cast<int>(index))->text());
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
  if (!widget())
    return *this;
  {
    const QSignalBlocker blocker(listWidget());
    for (int i = 0; i < listWidget()->count(); ++i)
      listWidget()->item(i)->setSelected(true);
  }
  notifyOwner(IEvent::selection);
  return *this;
}

IBaseListBox &IBaseListBox::deselectAll() {
  if (!widget())
    return *this;
  {
    const QSignalBlocker blocker(listWidget());
    listWidget()->clearSelection();
  }
  notifyOwner(IEvent::selection);
  return *this;
}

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
  initializeListBox(list, id, parent, owner, rectangle, style & visible);
}
