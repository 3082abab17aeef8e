#pragma once
// IFont: a font face and its size in points. "Helv" names the desktop's
// small sans-serif face.

#include "istring.h"

class IWindow;
class QFont;

class IFont {
public:
  IFont(const IString &face, unsigned long points);

  const IString &name() const { return m_face; }
  unsigned long pointSize() const { return m_points; }

  /// Gives the window this font.
  const IFont &setWindowFont(IWindow *window) const;

  /// The window system's font for this face and size.
  QFont toQFont() const;

private:
  IString m_face;
  unsigned long m_points;
};
