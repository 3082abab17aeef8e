#pragma once
// IGroupBox: a frame drawn around other controls, with an optional title at
// its upper edge. It takes no input.

#include "icontrol.h"
#include "istring.h"

class IGroupBox : public IControl {
public:
  enum StyleFlag : unsigned { visible = 1u << 0 };
  using Style = unsigned;
  static constexpr Style defaultStyle() { return visible; }

  IGroupBox(unsigned long id, IWindow *parent, IWindow *owner, const IRectangle &rectangle = {},
            const Style &style = defaultStyle());

  IGroupBox &setText(const IString &text);
  IString text() const;
};
