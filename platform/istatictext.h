#pragma once
// IStaticText: a line of text that the user cannot change, left-aligned and
// as tall as an entry field, so that a label lines up with the field or box
// beside it.

#include "icontrol.h"
#include "istring.h"

class IStaticText : public IControl {
public:
  enum StyleFlag : unsigned { visible = 1u << 0 };
  using Style = unsigned;
  static constexpr Style defaultStyle() { return visible; }

  IStaticText(unsigned long id, IWindow *parent, IWindow *owner, const IRectangle &rectangle = {},
              const Style &style = defaultStyle());

  IStaticText &setText(const IString &text);
  IString text() const;
};
