#include "unitsearch.h"

#include "unitsdatabase.h"
#include "unitsfilestream.h"

namespace {

/// The lines of a file, read with readLine, up to the end of the file.
class LineReader {
public:
  explicit LineReader(const char *fileName) : m_stream(fileName) {}

  /// Reads the next line; false, and no line, at the end of the file. A
  /// last line without a line end is a line.
  bool next(IString &line) {
    if (m_ended)
      return false;
    line = readLine(m_stream, '\n');
    // readLine gives the empty text at the end; only the stream's failure
    // tells that apart from an empty line.
    m_ended = line.isEmpty() && m_stream.fail();
    return !m_ended;
  }

private:
  UnitsFileStream m_stream; // a regular file only: a named pipe cannot hang the search
  bool m_ended = false;
};

/// White space as isspace sees it in the C locale.
bool isCSpace(QChar c) {
  switch (c.unicode()) {
  case u' ':
  case u'\t':
  case u'\n':
  case u'\v':
  case u'\f':
  case u'\r':
    return true;
  default:
    return false;
  }
}

bool isDigit(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }

/// The category name of a header line: the text from the second character
/// up to the first ">"; empty when there is no ">" after the "<".
IString headerName(const IString &line) {
  const std::size_t close = line.indexOf(QChar(u'>'));
  return close > 2 ? line.subString(2, close - 2) : IString();
}

/// The name of a unit line: the text before its first "(" without the
/// character just before it; empty when there is no "(" or nothing would
/// be left.
IString unitName(const IString &line) {
  const std::size_t open = line.indexOf(QChar(u'('));
  return open > 2 ? line.subString(1, open - 2) : IString();
}

} // namespace

IString lowerCaseCopy(const IString &text) { return text.lowerCaseAToZ(); }

std::int32_t searchCount(const IString &line) {
  const QString &text = line.toQString();
  const qsizetype length = text.size();
  qsizetype i = 0;
  while (i < length && isCSpace(text[i]))
    ++i;
  bool negative = false;
  if (i < length && (text[i] == u'+' || text[i] == u'-')) {
    negative = text[i] == u'-';
    ++i;
  }
  constexpr std::uint64_t largest = 0xFFFFFFFFu;
  std::uint64_t value = 0;
  bool overflow = false;
  for (; i < length && isDigit(text[i]); ++i) {
    value = value * 10 + (text[i].unicode() - u'0');
    if (value > largest) {
      overflow = true;
      break;
    }
  }
  std::uint32_t count = 0;
  if (overflow)
    count = 0xFFFFFFFFu; // also for a negative number, as strtoul does
  else if (negative)
    count = 0u - static_cast<std::uint32_t>(value);
  else
    count = static_cast<std::uint32_t>(value);
  return static_cast<std::int32_t>(count); // modulo 2^32
}

UnitSearchResult findUnitCategory(const char *fileName, const IString &searchText) {
  UnitSearchResult result;
  if (searchText.isEmpty())
    return result;
  const IString wanted = lowerCaseCopy(searchText);
  LineReader file(fileName);
  IString line;
  if (!file.next(line))
    return result;
  const std::int32_t categories = searchCount(line);
  for (std::int32_t block = 0; block < categories; ++block) {
    // The header search starts at line 1 on the first pass, after the last
    // line read on every later one.
    while (line.isEmpty() || line.charAt(1) != QChar(u'<'))
      if (!file.next(line))
        return result;
    const IString category = headerName(line);
    if (!file.next(line))
      return result;
    const std::int32_t units = searchCount(line);
    for (std::int32_t unit = 0; unit < units; ++unit) {
      if (!file.next(line))
        return result;
      if (lowerCaseCopy(unitName(line)) == wanted) {
        result.found = true;
        result.category = category;
        return result;
      }
    }
    line = IString();
  }
  return result;
}
