#pragma once
// Combination boxes: an entry part and a list. A selection in the list (by
// the user, or by select()) reaches the handlers of the box's owner as a
// selection event with the box's id; select() returns after they have run.
// Enter in the entry part (either key) goes to the owner's enter hook and
// nowhere else. Typing in the entry part notifies nothing, never adds to the
// list and never selects an item, also not when Enter is pressed or the
// entry part loses the focus; filling and emptying the list notify nothing
// either.
//
// The box shows at most the first few hundred characters of an item; its
// whole text stays the item's text.

#include "icontrol.h"
#include "istring.h"

#include <QStringList>

class QComboBox;

class IBaseComboBox : public IControl {
public:
  /// The index that selection() gives when no item is selected.
  static constexpr unsigned long notFound = static_cast<unsigned long>(-1);

  unsigned long count() const;
  /// Removes every item.
  IBaseComboBox &removeAll();
  /// Inserts text at its ascending place, after every item that sorts
  /// before it or equal to it. Many texts added to a long list are merged in
  /// at once, before the list is next read or shown.
  IBaseComboBox &addAscending(const IString &text);
  /// The index of the selected item, or notFound.
  unsigned long selection() const;
  /// The text of the item at index; throws an IException past the last item.
  IString itemText(unsigned long index) const;
  /// Selects (or deselects) the item at index and notifies the owner's
  /// handlers before it returns; throws an IException when there is no item
  /// at index.
  IBaseComboBox &select(unsigned long index, bool select = true);

protected:
  IBaseComboBox() = default;
  void initializeComboBox(QComboBox *box, unsigned long id, IWindow *parent, IWindow *owner,
                          const IRectangle &rectangle, bool visible);
  QComboBox *comboBox() const;

private:
  /// The combination box once the texts added lately stand in its list.
  QComboBox *items() const;
  void insertAtPlace(const QString &text) const;
  void mergeAddedTexts() const;
  QString wholeText(int row) const;

  // Texts added but not yet put into the list, in the order of adding.
  mutable QStringList m_added;
};

class IComboBox : public IBaseComboBox {
public:
  enum StyleFlag : unsigned {
    visible = 1u << 0,
    dropDownType = 1u << 1,         // an entry part to type in, a list dropping down
    readOnlyDropDownType = 1u << 2, // the entry part shows the selected item only
  };
  using Style = unsigned;
  static constexpr Style defaultStyle() { return visible | dropDownType; }

  IComboBox(unsigned long id, IWindow *parent, IWindow *owner, const IRectangle &rectangle = {},
            const Style &style = defaultStyle());
};
