#pragma once
// The units database: reads the units file on demand (category count and
// names, a category's unit count and unit names) and converts a value from a
// source unit into a set of target units of the same category. Every
// operation opens the file anew and closes it before it returns; nothing but
// the two name arrays is kept.
//
// The file is written by hand, so any file must do: only a regular file is
// read (anything else reads as a missing file), and a count larger than the
// number of lines the whole file holds is as unusable as a count line with a
// letter in it.

#include "istring.h"

#include <cstdint>
#include <istream>
#include <string>

/// Reads one line up to the delimiter (which is consumed and not part of the
/// line). Bytes are decoded from code page 850, one character each. A CR just
/// before an LF delimiter belongs to the line end; one 0x1A as the very last
/// byte of the input is not text. At the end of the input the result is the
/// empty text, and the stream reports failure (also right after a last line
/// that has no line end: only the failure state tells an empty line from the
/// end of the input). Lines have no length limit.
IString readLine(std::istream &stream, char delimiter);

class UnitsDatabase {
public:
  explicit UnitsDatabase(const char *fileName);
  ~UnitsDatabase();
  UnitsDatabase(const UnitsDatabase &) = delete;
  UnitsDatabase &operator=(const UnitsDatabase &) = delete;

  std::int32_t readCategoryCount();
  IString *readCategories();
  std::int32_t readUnitCount(IString category);
  IString *readUnits(IString category);
  void showReadError();

  void readCoefficients(IString category, IString sourceName, IString *targetNames);
  /// targetNames has unitCount() slots (read unitCount for the category
  /// first); an empty slot gets no result. A target whose name has no line
  /// in the block gets NaN, and so does every target when the source's name
  /// has none. Replaces the previous results array.
  void convert(IString category, IString sourceName, IString *targetNames, double value);

  /// The converted values of the last conversion, one per target slot; null
  /// before the first and after releaseResults().
  double *results() const { return m_results; }
  /// Frees the results array and sets it to null.
  void releaseResults();

  std::int32_t categoryCount() const { return m_categoryCount; }
  std::int32_t unitCount() const { return m_unitCount; }
  double sourceFactor() const { return m_sourceFactor; }
  double sourceOffset() const { return m_sourceOffset; }

private:
  class OpenFile; // the units file, open for one operation
  /// The count that the count line just read from file gives; the
  /// read-error box and 0 when the line is not a usable count or the count
  /// exceeds the lines that the file holds.
  std::int32_t checkCount(OpenFile &file, const std::string &line);

  const char *m_fileName;
  // The bytes of the line read last. It keeps its room from one operation
  // to the next: every operation reads the file again, and a line of many
  // megabytes would need a new buffer each time.
  std::string m_line;
  IString *m_categoryNames = nullptr;
  std::int32_t m_categoryCount = 0;
  IString *m_unitNames = nullptr;
  std::int32_t m_unitCount = 0;
  double *m_unitFactors = nullptr;
  double *m_unitOffsets = nullptr;
  double m_sourceFactor = 0.0;
  double m_sourceOffset = 0.0;
  // Whether the last coefficient pass found the source's line.
  bool m_sourceRead = false;
  double *m_results = nullptr;
};
