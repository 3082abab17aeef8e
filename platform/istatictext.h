#pragma once
// IStaticText: a text that the user cannot change, left-aligned unless its
// style says otherwise. A single line is at least as tall as an entry field
// and centred in its height, so that a label lines up with the field or box
// beside it; a text with the word-break style is broken into lines at word
// boundaries from its top.

#include "icontrol.h"
#include "istring.h"

class IStaticText : public IControl {
public:
  enum StyleFlag : unsigned {
    visible = 1u << 0,
    center = 1u << 1,    // centred across its width
    right = 1u << 2,     // right-aligned
    wordBreak = 1u << 3, // broken into lines at word boundaries
  };
  using Style = unsigned;
  static constexpr Style defaultStyle() { return visible; }

  IStaticText(unsigned long id, IWindow *parent, IWindow *owner, const IRectangle &rectangle = {},
              const Style &style = defaultStyle());

  IStaticText &setText(const IString &text);
  IString text() const;
};
