#pragma once
// IEntryField: a one-line text field that scrolls its text horizontally.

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

private:
  QLineEdit *lineEdit() const;
};
