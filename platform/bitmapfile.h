#pragma once
// Bitmap files of the kind the program's resources hold, read without Qt's
// image readers: a picture on screen needs it in the screen's format, and
// reading straight into that format spares the readers' search for plugins,
// a picture in the file's format and its conversion.

#include <QImage>

/// The picture of a bitmap file ("BM", an info header of 40 bytes or more,
/// uncompressed, 8 bits per pixel with a palette of up to 256 colours), in
/// the 32-bit RGB format. Any other file, or one that is cut short or names
/// a colour that its palette lacks, gives a null image.
QImage readBitmapFile(const uchar *data, qsizetype size);
