#include "codepage850.h"

#include <QHash>
#include <QString>

#include <iconv.h>
#include <stdexcept>

namespace codepage850 {
namespace {

std::array<QChar, 256> buildTable() {
  std::array<QChar, 256> result{};
  iconv_t cd = iconv_open("UTF-16LE", "IBM850");
  if (cd == reinterpret_cast<iconv_t>(-1))
    throw std::runtime_error("the C library has no IBM850 converter");
  for (int byte = 0; byte < 256; ++byte) {
    char in = static_cast<char>(byte);
    char out[4] = {};
    char *inPtr = &in;
    char *outPtr = out;
    std::size_t inLeft = 1;
    std::size_t outLeft = sizeof out;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1) ||
        outLeft != 2) {
      iconv_close(cd);
      throw std::runtime_error("IBM850 byte without a character");
    }
    const auto lo = static_cast<unsigned char>(out[0]);
    const auto hi = static_cast<unsigned char>(out[1]);
    result[static_cast<std::size_t>(byte)] = QChar(static_cast<char16_t>(lo | (hi << 8)));
  }
  iconv_close(cd);
  return result;
}

const QHash<char16_t, unsigned char> &reverseTable() {
  static const QHash<char16_t, unsigned char> reverse = [] {
    QHash<char16_t, unsigned char> map;
    const auto &chars = table();
    for (int byte = 255; byte >= 0; --byte)
      map.insert(chars[static_cast<std::size_t>(byte)].unicode(), static_cast<unsigned char>(byte));
    return map;
  }();
  return reverse;
}

} // namespace

const std::array<QChar, 256> &table() {
  static const std::array<QChar, 256> chars = buildTable();
  return chars;
}

void decodeAppend(std::string_view bytes, QString &out) {
  const auto &chars = table();
  const qsizetype start = out.size();
  out.resize(start + static_cast<qsizetype>(bytes.size()));
  QChar *dest = out.data() + start;
  for (char byte : bytes)
    *dest++ = chars[static_cast<unsigned char>(byte)];
}

std::string encode(const QString &text) {
  const auto &reverse = reverseTable();
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(text.size()));
  for (QChar c : text) {
    auto it = reverse.constFind(c.unicode());
    bytes.push_back(it == reverse.cend() ? '?' : static_cast<char>(*it));
  }
  return bytes;
}

} // namespace codepage850
