#pragma once
// List boxes. A change of the selection (by the user, or by select(),
// selectAll() and deselectAll()) reaches the handlers of the box's owner as a
// selection event with the box's id; the program's operations return after
// the handlers have run. Enter and a double click go to the owner's enter
// hook. Filling and emptying the list notify nothing.
//
// The list shows at most the first few hundred characters of an item; its
// whole text stays the item's text.

#include "icontrol.h"
#include "istring.h"

#include <QStringList>

class QListWidget;

class IBaseListBox : public IControl {
public:
  /// The index that selection() gives when no item is selected.
  static constexpr unsigned long notFound = static_cast<unsigned long>(-1);

  unsigned long count() const;
  /// Removes every item.
  IBaseListBox &removeAll();
  /// Inserts text at its ascending place, after every item that sorts
  /// before it or equal to it. Many texts added to a long list are merged in
  /// at once, before the list is next read or shown.
  IBaseListBox &addAscending(const IString &text);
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

  /// Sets up the comparison of the ascending order (which the combination
  /// boxes share), touching no window: the first sorted insertion is then
  /// sooner.
  static void prepareAscendingOrder();

protected:
  IBaseListBox() = default;
  void initializeListBox(QListWidget *list, unsigned long id, IWindow *parent, IWindow *owner,
                         const IRectangle &rectangle, bool visible);
  QListWidget *listWidget() const;

private:
  /// The list widget once the texts added lately stand in it.
  QListWidget *items() const;
  void insertAtPlace(const QString &text) const;
  void mergeAddedTexts() const;
  QString wholeText(int row) const;

  // Texts added but not yet put into the list, in the order of adding.
  mutable QStringList m_added;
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
