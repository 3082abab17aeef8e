#include "unitsdatabase.h"

#include "imessagebox.h"

#include <algorithm>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr char lineFeed = '\n';
constexpr char carriageReturn = '\r';
constexpr char endOfFileMark = '\x1A';

// The line buffer keeps its room between calls; after an unusually long line
// it gives the memory back.
constexpr std::size_t keptBufferCapacity = 64 * 1024;

constexpr double largestCount = std::numeric_limits<std::int32_t>::max();

double notANumber() { return std::numeric_limits<double>::quiet_NaN(); }

// The parts of a unit line: the name before the first ",", the factor up to
// the next "~" and the offset after it.
struct UnitLine {
  IString name;
  std::size_t comma = 0; // position of the first ","; 0 when there is none
};

UnitLine splitName(const IString &line) {
  UnitLine unit;
  static const IString comma(",");
  unit.comma = line.indexOf(comma);
  unit.name = unit.comma ? line.subString(1, unit.comma - 1) : line;
  return unit;
}

// Factor and offset of a unit line whose first "," is at position comma.
// False when no "~" follows the ",": then the line gives no coefficients.
bool readFactorAndOffset(const IString &line, std::size_t comma, double &factor,
                         double &offset) {
  static const IString tildeSign("~");
  const std::size_t tilde = line.indexOf(tildeSign, comma + 1);
  if (tilde == 0)
    return false;
  factor = line.subString(comma + 1, tilde - comma - 1).asDouble();
  offset = line.subString(tilde + 1).asDouble();
  return true;
}

} // namespace

IString readLine(std::istream &stream, char delimiter) {
  thread_local std::string bytes;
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
  IString line = IString::fromCodePage850(bytes);
  if (bytes.capacity() > keptBufferCapacity)
    std::string().swap(bytes);
  return line;
}

// The units file is open while an object of this class lives: every operation
// reads it from its first byte with a clear state and closes it on its way
// out, also when an exception leaves the operation.
class UnitsDatabase::OpenFile {
public:
  explicit OpenFile(UnitsDatabase &database) : m_stream(database.m_stream) {
    if (m_stream.is_open())
      m_stream.close();
    m_stream.clear();
    // Binary: the reader itself drops the CR of a CR LF line end. A file
    // that cannot be opened leaves the stream failed and reads as empty.
    m_stream.open(database.m_fileName, std::ios::in | std::ios::binary);
  }
  ~OpenFile() {
    if (m_stream.is_open())
      m_stream.close();
    m_stream.clear();
  }
  OpenFile(const OpenFile &) = delete;
  OpenFile &operator=(const OpenFile &) = delete;

  IString readLine() { return ::readLine(m_stream, lineFeed); }
  bool atEnd() const { return m_stream.fail(); }

private:
  std::ifstream &m_stream;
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

void UnitsDatabase::findHeader(const IString &category) {
  // Called with the file open: m_stream is the open file.
  const IString header = IString("<") + category + IString(">");
  for (;;) {
    const IString line = ::readLine(m_stream, lineFeed);
    if (line == header || m_stream.fail())
      return;
  }
}

std::int32_t UnitsDatabase::checkCount(const IString &line) {
  if (line.isDigits()) {
    const double value = line.asDouble();
    if (value <= largestCount)
      return static_cast<std::int32_t>(value);
  }
  showReadError();
  return 0;
}

std::int32_t UnitsDatabase::readCategoryCount() {
  OpenFile file(*this);
  m_categoryCount = checkCount(file.readLine());
  return m_categoryCount;
}

IString *UnitsDatabase::readCategories() {
  delete[] m_categoryNames;
  m_categoryNames = nullptr;
  const std::int32_t count = readCategoryCount();
  m_categoryNames = new IString[static_cast<std::size_t>(count)];

  OpenFile file(*this);
  file.readLine();
  // Past the end of the file every line is the empty text, as the entries are.
  for (std::int32_t i = 0; i < count && !file.atEnd(); ++i)
    m_categoryNames[i] = file.readLine();
  return m_categoryNames;
}

std::int32_t UnitsDatabase::readUnitCount(IString category) {
  OpenFile file(*this);
  findHeader(category);
  m_unitCount = checkCount(file.readLine());
  return m_unitCount;
}

IString *UnitsDatabase::readUnits(IString category) {
  delete[] m_unitNames;
  m_unitNames = nullptr;
  const std::int32_t count = readUnitCount(category);
  m_unitNames = new IString[static_cast<std::size_t>(count)];

  OpenFile file(*this);
  findHeader(category);
  file.readLine();
  // A line without "," is kept whole as the name.
  for (std::int32_t i = 0; i < count && !file.atEnd(); ++i)
    m_unitNames[i] = splitName(file.readLine()).name;
  return m_unitNames;
}

void UnitsDatabase::showReadError() {
  showMessage("Einheitendatei laden", "Fehler beim Lesen der Datei", IMessageBox::errorIcon);
}

void UnitsDatabase::readCoefficients(IString category, IString sourceName,
                                     IString *targetNames) {
  // The slots of each wanted name, so that every unit line is looked up once
  // instead of being compared with every slot. Empty slots get no result, so
  // they need no coefficients.
  std::map<IString, std::vector<std::int32_t>> slotsByName;
  if (m_unitFactors && m_unitOffsets && targetNames) {
    for (std::int32_t i = 0; i < m_unitCount; ++i)
      if (!targetNames[i].isEmpty())
        slotsByName[targetNames[i]].push_back(i);
  }

  OpenFile file(*this);
  findHeader(category);
  file.readLine(); // the count line: m_unitCount says how many lines follow
  // Later lines overwrite what earlier lines of the same name set. A line
  // without "," or without "~" after it gives nothing; the lines after it are
  // read on. Past the end of the file no line gives anything.
  for (std::int32_t n = 0; n < m_unitCount && !file.atEnd(); ++n) {
    const IString line = file.readLine();
    const UnitLine unit = splitName(line);
    if (unit.comma == 0)
      continue;
    const bool isSource = unit.name == sourceName;
    const auto target = slotsByName.find(unit.name);
    if (!isSource && target == slotsByName.end())
      continue;
    double factor = 0.0;
    double offset = 0.0;
    if (!readFactorAndOffset(line, unit.comma, factor, offset))
      continue;
    if (isSource) {
      m_sourceFactor = factor;
      m_sourceOffset = offset;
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

  // In the processor's extended format, rounded to double once when stored.
  // The two quotients are formed separately, in this order.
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

  // The previous conversion's array is replaced; the caller is done with it.
  delete[] m_results;
  m_results = results.release();
}

void UnitsDatabase::releaseResults() {
  delete[] m_results;
  m_results = nullptr;
}
