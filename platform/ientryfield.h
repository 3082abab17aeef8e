#pragma once
// IEntryField: a one-line text field that scrolls its text horizontally.
// A new field holds up to 32767 characters (the window system's default
// limit); typing and pasting stop at its limit.

#include "icontrol.h"
#include "istring.h"

class QLineEdit;

class IEntryField : public IControl {
public:
  enum StyleFlag : unsigned {
    visible = 1u << 0,
    autoScroll = 1u << 1, // scrolls the text horizontally
    margin = 1u << 2,     // a border around the text
    readOnly = 1u << 3,
    tabStop = 1u << 4,    // Tab reaches it
  };
  using Style = unsigned;
  static constexpr Style defaultStyle() { return visible | autoScroll | margin | tabStop; }

  IEntryField(unsigned long id, IWindow *parent, IWindow *owner, const IRectangle &rectangle = {},
              const Style &style = defaultStyle());
  /// Wraps entry field id of a window loaded from a dialog template.
  IEntryField(unsigned long id, IWindow *parent);

  IEntryField &setText(const IString &text);
  IString text() const;

  /// A read-only field can be selected but not changed by the user.
  IEntryField &setReadOnly(bool readOnly = true);
  bool isReadOnly() const;

  /// The largest limit a field takes.
  static constexpr unsigned long largestLimit = 2147483647;
  /// The most characters the field holds; a limit above largestLimit is
  /// taken as largestLimit.
  IEntryField &setLimit(unsigned long limit);
  unsigned long limit() const;

  /// Puts the text of the clipboard into the field at its cursor, replacing
  /// the selected part; what does not fit within the limit is cut off, as
  /// when typing. Throws an IException when the clipboard holds no text
  /// (it is empty, or holds only other data such as a picture) or when the
  /// field is read-only.
  IEntryField &paste();

private:
  QLineEdit *lineEdit() const;
};
