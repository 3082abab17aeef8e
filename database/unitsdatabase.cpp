#include "unitsdatabase.h"

#include "imessagebox.h"
#include "unitsfilestream.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include <unistd.h>

namespace {

constexpr char lineFeed = '\n';
constexpr char carriageReturn = '\r';
constexpr char endOfFileMark = '\x1A';

// The line buffer keeps its room between calls; after an unusually long line
// it gives the memory back.
constexpr std::size_t keptBufferCapacity = 64 * 1024;

// How much of the units file is read at a time.
constexpr std::size_t fileBufferSize = 64 * 1024;

constexpr std::int64_t largestCount = std::numeric_limits<std::int32_t>::max();

double notANumber() { return std::numeric_limits<double>::quiet_NaN(); }

// The bytes of one line as readLine takes them: up to the delimiter, which
// is consumed; the CR of a CR LF line end and one 0x1A as the input's last
// byte dropped; the stream failed once the input has ended inside the line
// or before it.
void readLineBytes(std::istream &stream, char delimiter, std::string &bytes) {
  // getline leaves the buffer alone when the stream has failed already.
  bytes.clear();
  std::getline(stream, bytes, delimiter);
  if (stream.eof() || stream.fail()) {
    // The input ended inside this line (or before it): the read after the
    // line's last character failed, and every later read fails too.
    stream.setstate(std::ios::failbit);
    if (stream.eof() && !bytes.empty() && bytes.back() == endOfFileMark)
      bytes.pop_back();
  } else if (delimiter == lineFeed && !bytes.empty() && bytes.back() == carriageReturn) {
    bytes.pop_back();
  }
}

// Whether bytes of code page 850 are text, one character per byte. Decoded
// piece by piece: a line of many megabytes is compared without a copy of it.
bool isTextOf(std::string_view bytes, QStringView text) {
  if (bytes.size() != static_cast<std::size_t>(text.size()))
    return false;
  constexpr std::size_t piece = 4096;
  for (std::size_t at = 0; at < bytes.size(); at += piece) {
    const std::string_view part = bytes.substr(at, piece);
    if (IString::fromCodePage850(part).toQString() !=
        text.mid(static_cast<qsizetype>(at), static_cast<qsizetype>(part.size())))
      return false;
  }
  return true;
}

// Whether a line is the header of category's block: "<", the name, ">".
bool isHeaderOf(std::string_view line, const IString &category) {
  return line.size() == category.length() + 2 && line.front() == '<' && line.back() == '>' &&
         isTextOf(line.substr(1, line.size() - 2), category.toQString());
}

// The value of a count line: one or more of the digits 0 to 9 and nothing
// else, at most the largest signed 32-bit integer.
std::optional<std::int32_t> countOf(std::string_view line) {
  if (line.empty())
    return std::nullopt;
  std::int64_t value = 0;
  for (char c : line) {
    if (c < '0' || c > '9')
      return std::nullopt;
    value = value * 10 + (c - '0');
    if (value > largestCount)
      return std::nullopt;
  }
  return static_cast<std::int32_t>(value);
}

// The name of a unit line: everything before its first ",", or the whole
// line when it has none.
std::string_view nameOf(std::string_view line) { return line.substr(0, line.find(',')); }

// Factor and offset of a unit line whose first "," is at comma (from 0).
// False when no "~" follows the ",": then the line gives no coefficients.
bool readFactorAndOffset(std::string_view line, std::size_t comma, double &factor,
                         double &offset) {
  const std::size_t tilde = line.find('~', comma + 1);
  if (tilde == std::string_view::npos)
    return false;
  factor = IString::fromCodePage850(line.substr(comma + 1, tilde - comma - 1)).asDouble();
  offset = IString::fromCodePage850(line.substr(tilde + 1)).asDouble();
  return true;
}

} // namespace

IString readLine(std::istream &stream, char delimiter) {
  thread_local std::string bytes;
  readLineBytes(stream, delimiter, bytes);
  IString line = IString::fromCodePage850(bytes);
  if (bytes.capacity() > keptBufferCapacity)
    std::string().swap(bytes);
  return line;
}

// The units file, open while an object of this class lives: every operation
// reads it from its first byte and closes it on its way out, also when an
// exception leaves the operation. Lines are taken as bytes; only the text
// that an operation keeps is decoded.
class UnitsDatabase::OpenFile {
public:
  explicit OpenFile(UnitsDatabase &database)
      : m_stream(database.m_fileName), m_line(database.m_line) {}
  OpenFile(const OpenFile &) = delete;
  OpenFile &operator=(const OpenFile &) = delete;

  /// The next line's bytes, read as readLine reads a line; valid until the
  /// next read. Past the end of the input, the empty text.
  const std::string &nextLine() {
    readLineBytes(m_stream, lineFeed, m_line);
    if (!m_stream.fail() || !m_line.empty())
      ++m_linesRead;
    return m_line;
  }
  IString readLine() { return IString::fromCodePage850(nextLine()); }
  /// True once the input has ended.
  bool atEnd() const { return m_stream.fail(); }

  /// Reads lines until one equals "<category>" or the input is exhausted.
  void findHeader(const IString &category) {
    while (!isHeaderOf(nextLine(), category) && !atEnd()) {
    }
  }

  /// Whether the whole file holds at least count lines. The lines read so
  /// far and the file's size (every line takes at least one byte) mostly
  /// tell; otherwise the lines are counted, as far as count.
  bool holdsLines(std::int64_t count) {
    if (count <= m_linesRead)
      return true;
    if (!m_stream.isOpen() || static_cast<std::uint64_t>(count) > m_stream.size())
      return false;
    return countLines(count) >= count;
  }

private:
  // The lines of the file, counted from its start up to limit: a line ends
  // at LF, and the text after the last LF is a line unless it is empty or
  // the lone 0x1A that marks the end.
  std::int64_t countLines(std::int64_t limit) const {
    const std::unique_ptr<char[]> chunk(new char[fileBufferSize]);
    std::int64_t lines = 0;
    off_t offset = 0;
    std::size_t tailLength = 0; // bytes after the last LF
    char lastByte = 0;
    for (;;) {
      ssize_t read;
      do {
        read = ::pread(m_stream.fd(), chunk.get(), fileBufferSize, offset);
      } while (read < 0 && errno == EINTR);
      if (read <= 0)
        break;
      offset += read;
      const char *begin = chunk.get();
      const char *const end = begin + read;
      while (const void *found =
                 std::memchr(begin, lineFeed, static_cast<std::size_t>(end - begin))) {
        if (++lines >= limit)
          return lines;
        begin = static_cast<const char *>(found) + 1;
        tailLength = 0;
      }
      tailLength += static_cast<std::size_t>(end - begin);
      lastByte = end[-1];
    }
    if (tailLength > 0 && !(tailLength == 1 && lastByte == endOfFileMark))
      ++lines;
    return lines;
  }

  UnitsFileStream m_stream;
  std::string &m_line;
  std::int64_t m_linesRead = 0; // lines that nextLine has given
};

UnitsDatabase::UnitsDatabase(const char *fileName) : m_fileName(fileName) {
  OpenFile file(*this);
}

UnitsDatabase::~UnitsDatabase() {
  delete[] m_categoryNames;
  delete[] m_unitNames;
  delete[] m_unitFactors;
  delete[] m_unitOffsets;
  delete[] m_results;
}

std::int32_t UnitsDatabase::checkCount(OpenFile &file, const std::string &line) {
  // A count larger than the lines of the whole file cannot be honest: the
  // arrays it would size hold nothing but empty texts.
  const std::optional<std::int32_t> count = countOf(line);
  if (count && file.holdsLines(*count))
    return *count;
  showReadError();
  return 0;
}

std::int32_t UnitsDatabase::readCategoryCount() {
  OpenFile file(*this);
  m_categoryCount = checkCount(file, file.nextLine());
  return m_categoryCount;
}

IString *UnitsDatabase::readCategories() {
  delete[] m_categoryNames;
  m_categoryNames = nullptr;
  const std::int32_t count = readCategoryCount();
  m_categoryNames = new IString[static_cast<std::size_t>(count)];

  OpenFile file(*this);
  file.nextLine();
  // Past the end of the file every line is the empty text, as the entries are.
  for (std::int32_t i = 0; i < count && !file.atEnd(); ++i)
    m_categoryNames[i] = file.readLine();
  return m_categoryNames;
}

std::int32_t UnitsDatabase::readUnitCount(IString category) {
  OpenFile file(*this);
  file.findHeader(category);
  m_unitCount = checkCount(file, file.nextLine());
  return m_unitCount;
}

IString *UnitsDatabase::readUnits(IString category) {
  delete[] m_unitNames;
  m_unitNames = nullptr;
  const std::int32_t count = readUnitCount(category);
  m_unitNames = new IString[static_cast<std::size_t>(count)];

  OpenFile file(*this);
  file.findHeader(category);
  file.nextLine();
  // A line without "," is kept whole as the name.
  for (std::int32_t i = 0; i < count && !file.atEnd(); ++i)
    m_unitNames[i] = IString::fromCodePage850(nameOf(file.nextLine()));
  return m_unitNames;
}

void UnitsDatabase::showReadError() {
  showMessage("Einheitendatei laden", "Fehler beim Lesen der Datei", IMessageBox::errorIcon);
}

void UnitsDatabase::readCoefficients(IString category, IString sourceName,
                                     IString *targetNames) {
  // The slots of each wanted name, so that every unit line is looked up once
  // instead of being compared with every slot; only a name as long as a
  // wanted one is decoded to be looked up. Empty slots get no result, so
  // they need no coefficients.
  std::map<IString, std::vector<std::int32_t>> slotsByName;
  std::unordered_set<std::size_t> wantedLengths;
  if (m_unitFactors && m_unitOffsets && targetNames) {
    for (std::int32_t i = 0; i < m_unitCount; ++i) {
      if (targetNames[i].isEmpty())
        continue;
      slotsByName[targetNames[i]].push_back(i);
      wantedLengths.insert(targetNames[i].length());
    }
  }
  m_sourceRead = false;

  OpenFile file(*this);
  file.findHeader(category);
  file.nextLine(); // the count line: m_unitCount says how many lines follow
  // Later lines overwrite what earlier lines of the same name set. A line
  // without "," or without "~" after it gives nothing; the lines after it are
  // read on. Past the end of the file no line gives anything.
  for (std::int32_t n = 0; n < m_unitCount && !file.atEnd(); ++n) {
    const std::string &line = file.nextLine();
    const std::size_t comma = line.find(',');
    if (comma == std::string::npos)
      continue;
    const std::string_view name(line.data(), comma);
    const bool isSource = isTextOf(name, sourceName.toQString());
    const auto target = wantedLengths.count(name.size())
                            ? slotsByName.find(IString::fromCodePage850(name))
                            : slotsByName.end();
    if (!isSource && target == slotsByName.end())
      continue;
    double factor = 0.0;
    double offset = 0.0;
    if (!readFactorAndOffset(line, comma, factor, offset))
      continue;
    if (isSource) {
      m_sourceFactor = factor;
      m_sourceOffset = offset;
      m_sourceRead = true;
    }
    if (target != slotsByName.end()) {
      for (std::int32_t slot : target->second) {
        m_unitFactors[slot] = factor;
        m_unitOffsets[slot] = offset;
      }
    }
  }
}

void UnitsDatabase::convert(IString category, IString sourceName, IString *targetNames,
                            double value) {
  const auto count = static_cast<std::size_t>(m_unitCount);
  // A target whose name has no line keeps NaN coefficients and so gets NaN;
  // an empty slot is left as NaN.
  std::unique_ptr<double[]> factors(new double[count]);
  std::unique_ptr<double[]> offsets(new double[count]);
  std::unique_ptr<double[]> results(new double[count]);
  std::fill_n(factors.get(), count, notANumber());
  std::fill_n(offsets.get(), count, notANumber());
  std::fill_n(results.get(), count, notANumber());

  struct CoefficientArrays {
    UnitsDatabase &database;
    ~CoefficientArrays() {
      database.m_unitFactors = nullptr;
      database.m_unitOffsets = nullptr;
    }
  } release{*this};
  m_unitFactors = factors.get();
  m_unitOffsets = offsets.get();
  readCoefficients(category, sourceName, targetNames);

  // Without the source's line (the file changed since the unit was listed)
  // there is nothing to convert from: the coefficients of an earlier
  // conversion belong to another unit, so every result stays NaN.
  if (m_sourceRead) {
    // In the processor's extended format, rounded to double once when
    // stored. The two quotients are formed separately, in this order.
    const long double sourceFactor = m_sourceFactor;
    const long double sourceOffset = m_sourceOffset;
    const long double v = value;
    for (std::size_t i = 0; i < count; ++i) {
      if (targetNames[i].isEmpty())
        continue;
      const long double factor = m_unitFactors[i];
      const long double offset = m_unitOffsets[i];
      const long double q1 = sourceFactor / factor;
      const long double p1 = q1 * v;
      const long double q2 = 1.0L / factor;
      const long double d = sourceOffset - offset;
      const long double p2 = q2 * d;
      results[i] = static_cast<double>(p1 + p2);
    }
  }

  // The previous conversion's array is replaced; the caller is done with it.
  delete[] m_results;
  m_results = results.release();
}

void UnitsDatabase::releaseResults() {
  delete[] m_results;
  m_results = nullptr;
}
