#pragma once
// IViewPort: shows its one child window, the view, and scrolls it. The view
// fills the view port but is never made smaller than it asks to be; each
// scroll bar is shown only while the view is larger than the view port in
// that direction.

#include "icanvas.h"

class IViewPort : public ICanvas {
public:
  enum StyleFlag : unsigned { visible = 1u << 0 };
  using Style = unsigned;
  static constexpr Style defaultStyle() { return visible; }

  IViewPort(unsigned long id, IWindow *parent, IWindow *owner, const IRectangle &rectangle = {},
            const Style &style = defaultStyle());
};
