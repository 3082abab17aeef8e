#include "iresourcelibrary.h"

#include "iapplication.h"
#include "iexception.h"
#include "resourcetables.h"

namespace {

IBitmapHandle loadPicture(const QString &path, const char *kind, unsigned long id) {
  ICurrentApplication::current(); // pictures need the window system
  QPixmap pixmap(path);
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
