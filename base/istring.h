#pragma once
// IString: the program's text string. Holds Unicode text; positions count
// from 1, and a search that finds nothing answers 0.

#include <QString>
#include <cstddef>
#include <string>
#include <string_view>

class IString {
public:
  IString() = default;
  IString(const char *utf8);
  IString(const std::string &utf8);
  IString(const QString &text) : m_text(text) {}
  IString(QChar c) : m_text(c) {}
  /// The number as "%.*g" writes it at precision 15, with "infinity" and
  /// "nan" for the values that are not finite ("-" before them when the
  /// sign bit is set).
  explicit IString(double value);
  explicit IString(int value);

  /// Decodes bytes of code page 850: every byte becomes one character.
  static IString fromCodePage850(std::string_view bytes);
  /// Encodes as code page 850; a character the code page lacks becomes '?'.
  std::string toCodePage850() const;

  std::size_t length() const { return static_cast<std::size_t>(m_text.size()); }
  std::size_t size() const { return length(); }
  bool isEmpty() const { return m_text.isEmpty(); }

  /// The character at position pos (from 1); a null character outside.
  QChar charAt(std::size_t pos) const;

  /// Position (from 1) of the first occurrence at or after startPos, else 0.
  std::size_t indexOf(QChar c, std::size_t startPos = 1) const;
  std::size_t indexOf(const IString &text, std::size_t startPos = 1) const;

  /// The text from position startPos to the end (empty past the end).
  IString subString(std::size_t startPos) const;
  /// At most length characters from position startPos.
  IString subString(std::size_t startPos, std::size_t length) const;

  /// True when the text is not empty and every character is '0' to '9'.
  bool isDigits() const;

  /// The longest leading part that forms a decimal number, as the C library's
  /// strtod reads it in the "C" locale (white space, sign, digits with one
  /// point, exponent, INF, INFINITY, NAN; no hexadecimal form); 0.0 when the
  /// text does not begin with a number.
  double asDouble() const;

  /// At most longest characters (longest > 0): a longer text keeps its
  /// first longest − 1 characters and ends in "…"; no character is cut in
  /// halves. What a window shows of a text that may be megabytes long.
  IString shortened(std::size_t longest) const;

  /// A copy in which only the letters A to Z are made lower case.
  IString lowerCaseAToZ() const;

  IString &operator+=(const IString &other) { m_text += other.m_text; return *this; }
  friend IString operator+(IString a, const IString &b) { a += b; return a; }

  friend bool operator==(const IString &a, const IString &b) { return a.m_text == b.m_text; }
  friend bool operator!=(const IString &a, const IString &b) { return !(a == b); }
  friend bool operator<(const IString &a, const IString &b) { return a.m_text < b.m_text; }

  const QString &toQString() const { return m_text; }
  std::string toUtf8() const { return m_text.toStdString(); }

private:
  QString m_text;
};

// Lets tests print an IString.
#include <ostream>
std::ostream &operator<<(std::ostream &out, const IString &text);
