#pragma once
// ISplitCanvas: a canvas that divides its area among its child windows, side
// by side with split bars between them; a single child fills it.

#include "icanvas.h"

class ISplitCanvas : public ICanvas {
public:
  enum StyleFlag : unsigned { visible = 1u << 0 };
  using Style = unsigned;
  static constexpr Style defaultStyle() { return visible; }

  ISplitCanvas(unsigned long id, IWindow *parent, IWindow *owner,
               const IRectangle &rectangle = {}, const Style &style = defaultStyle());
};
