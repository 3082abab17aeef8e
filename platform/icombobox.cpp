#include "icombobox.h"

#include "listsupport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

void IBaseComboBox::initializeComboBox(QComboBox *box, unsigned long id, IWindow *parent,
                                       IWindow *owner, const IRectangle &rectangle,
                                       bool visible) {
  box->setInsertPolicy(QComboBox::NoInsert);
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

unsigned long IBaseComboBox::count() const {
  return widget() ? static_cast<unsigned long>(comboBox()->count()) : 0;
}

IBaseComboBox &IBaseComboBox::removeAll() {
  if (QComboBox *box = widget() ? comboBox() : nullptr) {
    const QSignalBlocker blocker(box);
    box->clear();
  }
  return *this;
}

unsigned long IBaseComboBox::addAscending(const IString &text) {
  QComboBox *box = widget() ? comboBox() : nullptr;
  if (!box)
    return notFound;
  const QSignalBlocker blocker(box);
  const int place = ascendingPlace(text.toQString(), box->count(),
                                   [box](int i) { return box->itemText(i); });
  // The window system selects the first item put into an empty list; here
  // inserting selects nothing, and typed text stays.
  const int selected = box->currentIndex();
  const QString typed = box->currentText();
  box->insertItem(place, text.toQString());
  if (selected < 0) {
    box->setCurrentIndex(-1);
    if (box->isEditable())
      box->setEditText(typed);
  }
  return static_cast<unsigned long>(place);
}

unsigned long IBaseComboBox::selection() const {
  if (!widget() || comboBox()->currentIndex() < 0)
    return notFound;
  return static_cast<unsigned long>(comboBox()->currentIndex());
}

IString IBaseComboBox::itemText(unsigned long index) const {
  if (index >= count())
    throw noSuchItem(index);
  return IString(comboBox()->itemText(static_cast<int>(index)));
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
