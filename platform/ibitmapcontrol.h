#pragma once
// IBitmapControl: shows a bitmap of the program's resources at its own size.

#include "icontrol.h"

class IBitmapControl : public IControl {
public:
  enum StyleFlag : unsigned { visible = 1u << 0 };
  using Style = unsigned;
  static constexpr Style defaultStyle() { return visible; }

  /// Loads bitmap bitmapId from the resources; throws an IException when
  /// there is no such bitmap.
  IBitmapControl(unsigned long id, IWindow *parent, IWindow *owner, unsigned long bitmapId,
                 const IRectangle &rectangle = {});

  unsigned long bitmapId() const { return m_bitmapId; }

private:
  unsigned long m_bitmapId;
};
