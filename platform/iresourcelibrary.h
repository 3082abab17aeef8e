#pragma once
// IResourceLibrary: the program's own resources (strings, bitmaps, icons),
// found by id. A resource that does not exist raises an IException.

#include "igeometry.h"
#include "istring.h"

#include <QPixmap>

/// A loaded bitmap.
class IBitmapHandle {
public:
  IBitmapHandle() = default;
  explicit IBitmapHandle(const QPixmap &pixmap) : m_pixmap(pixmap) {}
  bool isValid() const { return !m_pixmap.isNull(); }
  ISize size() const { return {m_pixmap.width(), m_pixmap.height()}; }
  const QPixmap &pixmap() const { return m_pixmap; }

private:
  QPixmap m_pixmap;
};

class IResourceLibrary {
public:
  IResourceLibrary() = default;

  IString loadString(unsigned long id) const;
  /// The bitmap at its own size.
  IBitmapHandle loadBitmap(unsigned long id) const;
  /// The bitmap at the given size (scaled when it differs and scale is set).
  IBitmapHandle loadBitmap(unsigned long id, const ISize &size, bool scale = true) const;
  /// The icon as a picture.
  IBitmapHandle loadIcon(unsigned long id) const;
};
