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

  /// Loads the font and draws the given characters once, off screen,
  /// touching no window: the first window that shows them then draws sooner.
  const IFont &prepare(const IString &characters) const;
  /// The same for the window system's default font (menus, for instance).
  static void prepareDefault(const IString &characters);

private:
  IString m_face;
  unsigned long m_points;
};
