#pragma once
// The program's resources, looked up by id: the string table here; the
// pictures through Qt's resource system (bitmap <id> at :/bitmaps/<id>.bmp,
// icon <id> at :/icons/<id>.png).

#include <QString>

namespace resources {

/// The string-table entry with this id (UTF-8), or null when there is none.
const char *stringEntry(unsigned long id);

/// The path of bitmap id in Qt's resource system (it may not exist).
QString bitmapPath(unsigned long id);
/// The path of icon id in Qt's resource system (it may not exist).
QString iconPath(unsigned long id);

} // namespace resources
