#pragma once
// List boxes. A change of the selection (by the user, or by select(),
// selectAll() and deselectAll()) reaches the handlers of the box's owner as a
// selection event with the box's id; the program's operations return after
// the handlers have run. Enter and a double click go to the owner's enter
// hook. Filling and emptying the list notify nothing.

#include "icontrol.h"
#include "istring.h"

class QListWidget;

class IBaseListBox : public IControl {
public:
  /// The index that selection() gives when no item is selected.
  static constexpr unsigned long notFound = static_cast<unsigned long>(-1);

  unsigned long count() const;
  /// Removes every item.
  IBaseListBox &removeAll();
  /// Inserts text at its ascending place; returns its index.
  unsigned long addAscending(const IString &text);
  /// The index of the first selected item, or notFound.
  unsigned long selection() const;
  /// Whether the item at index is selected; false past the last item.
  bool isSelected(unsigned long index) const;
  /// The text of the item at index; throws an IException past the last item.
  IString itemText(unsigned long index) const;
  /// Selects (or deselects) the item at index; throws an IException when
  /// there is no item at index.
  IBaseListBox &select(unsigned long index, bool select = true);
  IBaseListBox &selectAll();
  IBaseListBox &deselectAll();

protected:
  IBaseListBox() = default;
  void initializeListBox(QListWidget *list, unsigned long id, IWindow *parent, IWindow *owner,
                         const IRectangle &rectangle, bool visible);
  QListWidget *listWidget() const;
};

class IListBox : public IBaseListBox {
public:
  enum StyleFlag : unsigned {
    visible = 1u << 0,
    horizontalScroll = 1u << 1,
    noAdjustPosition = 1u << 2, // the height is not cut to whole items
    multipleSelect = 1u << 3,   // a click toggles one item; any number selected
    extendedSelect = 1u << 4,   // a click selects one item, Shift and Ctrl extend
  };
  using Style = unsigned;
  static constexpr Style defaultStyle() { return visible | horizontalScroll | noAdjustPosition; }

  IListBox(unsigned long id, IWindow *parent, IWindow *owner, const IRectangle &rectangle = {},
           const Style &style = defaultStyle());
};
