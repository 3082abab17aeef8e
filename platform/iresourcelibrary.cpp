#include "iresourcelibrary.h"

#include "bitmapfile.h"
#include "iapplication.h"
#include "iexception.h"
#include "resourcetables.h"

#include <QPixmapCache>
#include <QResource>

namespace {

/// A picture of the resources, decoded once and then kept (as Qt keeps the
/// pictures it reads from files).
IBitmapHandle loadPicture(const QString &path, const char *kind, unsigned long id) {
  ICurrentApplication::current(); // pictures need the window system
  const QString key = QStringLiteral("metrona:") + path;
  QPixmap pixmap;
  if (!QPixmapCache::find(key, &pixmap)) {
    // Bitmap files are read straight into the screen's format; other
    // pictures, and bitmaps of other kinds, by Qt's readers.
    const QResource resource(path);
    const QByteArray bytes = resource.isValid() ? resource.uncompressedData() : QByteArray();
    const QImage bitmap =
        readBitmapFile(reinterpret_cast<const uchar *>(bytes.constData()), bytes.size());
    if (!bitmap.isNull())
      pixmap = QPixmap::fromImage(bitmap);
    else
      pixmap.loadFromData(bytes);
    if (!pixmap.isNull())
      QPixmapCache::insert(key, pixmap);
  }
  if (pixmap.isNull())
    throw IException(IString("Die Ressource ") + IString(kind) + IString(" ") +
                     IString(static_cast<int>(id)) + IString(" wurde nicht gefunden."));
  return IBitmapHandle(pixmap);
}

} // namespace

IString IResourceLibrary::loadString(unsigned long id) const {
  const char *text = resources::stringEntry(id);
  if (!text)
    throw IException(IString("Der Eintrag ") + IString(static_cast<int>(id)) +
                     IString(" der Stringtabelle wurde nicht gefunden."));
  return IString(text);
}

IBitmapHandle IResourceLibrary::loadBitmap(unsigned long id) const {
  return loadPicture(resources::bitmapPath(id), "Bitmap", id);
}

IBitmapHandle IResourceLibrary::loadBitmap(unsigned long id, const ISize &size,
                                           bool scale) const {
  IBitmapHandle bitmap = loadBitmap(id);
  if (!scale || bitmap.size() == size || size.width <= 0 || size.height <= 0)
    return bitmap;
  return IBitmapHandle(bitmap.pixmap().scaled(size.width, size.height, Qt::IgnoreAspectRatio,
                                              Qt::SmoothTransformation));
}

IBitmapHandle IResourceLibrary::loadIcon(unsigned long id) const {
  return loadPicture(resources::iconPath(id), "Icon", id);
}

IAccelTblHandle IResourceLibrary::loadAccelTable(unsigned long id) const {
  if (!resources::hasAcceleratorTable(id))
    throw IException(IString("Die Tastenkürzeltabelle ") + IString(static_cast<int>(id)) +
                     IString(" wurde nicht gefunden."));
  return IAccelTblHandle(id);
}
