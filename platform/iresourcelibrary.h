#pragma once
// IResourceLibrary: the program's own resources (strings, bitmaps, icons,
// accelerator tables), found by id. A resource that does not exist raises an
// IException.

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

/// A loaded accelerator table; an empty handle is no table.
class IAccelTblHandle {
public:
  IAccelTblHandle() = default;
  explicit IAccelTblHandle(unsigned long tableId) : m_id(tableId) {}
  bool isValid() const { return m_id != 0; }
  unsigned long tableId() const { return m_id; }
  friend bool operator==(const IAccelTblHandle &, const IAccelTblHandle &) = default;

private:
  unsigned long m_id = 0;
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
  /// The accelerator table.
  IAccelTblHandle loadAccelTable(unsigned long id) const;
};
