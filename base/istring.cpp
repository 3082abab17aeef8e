#include "istring.h"

#include "codepage850.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace {

// The "C" locale, whatever the process's locale is: numbers always use a
// full stop as the decimal point.
locale_t cLocale() {
  static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return locale;
}

std::size_t toPosition(qsizetype index) {
  return index < 0 ? 0 : static_cast<std::size_t>(index) + 1;
}

} // namespace

IString::IString(const char *utf8) : m_text(QString::fromUtf8(utf8 ? utf8 : "")) {}

IString::IString(const std::string &utf8)
    : m_text(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()))) {}

IString::IString(double value) {
  if (std::isnan(value)) {
    m_text = QStringLiteral("nan");
  } else if (std::isinf(value)) {
    m_text = QStringLiteral("infinity");
  } else {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                std::chars_format::general, 15);
    m_text = QString::fromLatin1(buffer, result.ptr - buffer);
    return;
  }
  if (std::signbit(value))
    m_text.prepend(QLatin1Char('-'));
}

IString::IString(int value) : m_text(QString::number(value)) {}

IString IString::fromCodePage850(std::string_view bytes) {
  IString text;
  codepage850::decodeAppend(bytes, text.m_text);
  return text;
}

std::string IString::toCodePage850() const { return codepage850::encode(m_text); }

QChar IString::charAt(std::size_t pos) const {
  if (pos == 0 || pos > length())
    return QChar();
  return m_text.at(static_cast<qsizetype>(pos - 1));
}

std::size_t IString::indexOf(QChar c, std::size_t startPos) const {
  if (startPos == 0)
    startPos = 1;
  if (startPos > length())
    return 0;
  return toPosition(m_text.indexOf(c, static_cast<qsizetype>(startPos - 1)));
}

std::size_t IString::indexOf(const IString &text, std::size_t startPos) const {
  if (startPos == 0)
    startPos = 1;
  if (startPos > length() + 1)
    return 0;
  return toPosition(m_text.indexOf(text.m_text, static_cast<qsizetype>(startPos - 1)));
}

IString IString::subString(std::size_t startPos) const {
  if (startPos == 0)
    startPos = 1;
  if (startPos > length())
    return IString();
  return IString(m_text.mid(static_cast<qsizetype>(startPos - 1)));
}

IString IString::subString(std::size_t startPos, std::size_t len) const {
  if (startPos == 0)
    startPos = 1;
  if (startPos > length() || len == 0)
    return IString();
  return IString(m_text.mid(static_cast<qsizetype>(startPos - 1),
                            static_cast<qsizetype>(std::min(len, length() - startPos + 1))));
}

bool IString::isDigits() const {
  if (m_text.isEmpty())
    return false;
  for (QChar c : m_text)
    if (c.unicode() < u'0' || c.unicode() > u'9')
      return false;
  return true;
}

double IString::asDouble() const {
  // Only ASCII characters can be part of a number; anything else ends it.
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(m_text.size()));
  for (QChar c : m_text) {
    const char16_t u = c.unicode();
    if (u == 0 || u > 0x7F)
      break;
    bytes.push_back(static_cast<char>(u));
  }
  // strtod would read a hexadecimal form; here "0x10" is the number 0.
  std::size_t i = 0;
  while (i < bytes.size() && (bytes[i] == ' ' || (bytes[i] >= '\t' && bytes[i] <= '\r')))
    ++i;
  if (i < bytes.size() && (bytes[i] == '+' || bytes[i] == '-'))
    ++i;
  if (i + 1 < bytes.size() && bytes[i] == '0' && (bytes[i + 1] == 'x' || bytes[i + 1] == 'X'))
    bytes.resize(i + 1);
  return strtod_l(bytes.c_str(), nullptr, cLocale());
}

IString IString::shortened(std::size_t longest) const {
  if (length() <= longest)
    return *this;
  auto kept = static_cast<qsizetype>(longest - 1);
  if (kept > 0 && m_text.at(kept - 1).isHighSurrogate())
    --kept;
  return IString(m_text.left(kept) + QChar(0x2026));
}

IString IString::lowerCaseAToZ() const {
  QString lowered = m_text;
  for (QChar &c : lowered)
    if (c.unicode() >= u'A' && c.unicode() <= u'Z')
      c = QChar(static_cast<char16_t>(c.unicode() + (u'a' - u'A')));
  return IString(lowered);
}

std::ostream &operator<<(std::ostream &out, const IString &text) {
  return out << text.toUtf8();
}
