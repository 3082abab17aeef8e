#pragma once
// Code page 850, the code page of the units file and of the user interface.

#include <QChar>
#include <array>
#include <string>
#include <string_view>

class QString;

namespace codepage850 {

/// The character of each byte value, taken once from the C library's IBM850
/// converter.
const std::array<QChar, 256> &table();

inline QChar toChar(unsigned char byte) { return table()[byte]; }

/// Appends one character per byte to out.
void decodeAppend(std::string_view bytes, QString &out);

/// One byte per character; characters outside the code page become '?'.
std::string encode(const QString &text);

} // namespace codepage850
