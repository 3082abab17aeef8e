// Where the pictures lie in Qt's resource system.

#include "resourcetables.h"

namespace resources {

QString bitmapPath(unsigned long id) { return QStringLiteral(":/bitmaps/%1.bmp").arg(id); }

QString iconPath(unsigned long id) { return QStringLiteral(":/icons/%1.png").arg(id); }

} // namespace resources
