#pragma once
// What the units database tests share: a temporary current folder that holds
// the units file, a recorder for the message boxes, and the conversion as the
// converter panel asks for it.

#include "fixturefiles.h"
#include "messageboxrecorder.h"
#include "unitsdatabase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

/// The names of an array as UTF-8, for readable comparisons.
inline std::vector<std::string> utf8Names(const IString *names, std::int32_t count) {
  std::vector<std::string> result;
  for (std::int32_t i = 0; i < count; ++i)
    result.push_back(names[i].toUtf8());
  return result;
}

/// Equal as doubles, where a NaN equals a NaN.
inline bool sameValue(double a, double b) {
  return (std::isnan(a) && std::isnan(b)) || a == b;
}

class UnitsFileTest : public testing::Test {
protected:
  std::filesystem::path unitsFile() const { return m_dir.path() / "metrona.unt"; }
  void write(const std::string &utf8Text, const std::string &lineEnd = "\r\n") {
    writeBytes(unitsFile(), cp850Bytes(utf8Text, lineEnd));
  }
  void writeRaw(const std::string &bytes) { writeBytes(unitsFile(), bytes); }

  /// Expects exactly count boxes since the last call, each the read-error box.
  void expectReadErrors(std::size_t count) {
    EXPECT_EQ(m_boxes.count(), count);
    for (const RecordedBox &box : m_boxes.boxes())
      EXPECT_EQ(box, readErrorBox());
    m_boxes.clear();
  }

  /// Reads the categories as the panel does at start-up (the names, then the
  /// count for as many of them) and expects these names and this many
  /// read-error boxes.
  void expectStartUpCategories(const std::vector<std::string> &names, std::size_t readErrors) {
    UnitsDatabase database("metrona.unt");
    const IString *read = database.readCategories();
    const std::int32_t count = database.readCategoryCount();
    ASSERT_EQ(count, static_cast<std::int32_t>(names.size()));
    EXPECT_EQ(utf8Names(read, count), names);
    expectReadErrors(readErrors);
  }

  /// What "Ausführen" does: reads the count, builds that many target targetNames
  /// (slot i holds targets[i], the rest the empty text), reads the count
  /// again, converts, reads the count a third time, takes the results of all
  /// targetNames and releases them.
  std::vector<double> convertAsThePanelDoes(UnitsDatabase &database, const std::string &category,
                                            const std::string &source,
                                            const std::vector<std::string> &targets,
                                            double value) {
    const std::int32_t count = database.readUnitCount(IString(category));
    std::vector<IString> targetNames(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < targets.size() && i < targetNames.size(); ++i)
      targetNames[i] = IString(targets[i]);
    database.readUnitCount(IString(category));
    database.convert(IString(category), IString(source), targetNames.data(), value);
    database.readUnitCount(IString(category));
    std::vector<double> results;
    if (database.results())
      results.assign(database.results(), database.results() + count);
    database.releaseResults();
    EXPECT_EQ(database.results(), nullptr);
    return results;
  }

  TemporaryCurrentDir m_dir;
  MessageBoxRecorder m_boxes;
};
