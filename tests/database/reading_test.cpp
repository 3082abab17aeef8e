// Reading the units file: counts, category names, the block of a category and
// its unit names, the read-error box, and the file's life during operations.

#include "unitsfiletest.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Names = std::vector<std::string>;

// Open handles of this process on the file.
int openHandlesOn(const std::filesystem::path &file) {
  const std::filesystem::path target = std::filesystem::canonical(file);
  int count = 0;
  for (const auto &entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    std::error_code error;
    if (std::filesystem::read_symlink(entry.path(), error) == target && !error)
      ++count;
  }
  return count;
}

} // namespace

using CountLine = UnitsFileTest;

TEST_F(CountLine, OnlyDigitsMakeACount) {
  struct Case {
    std::string line;
    std::int32_t count;
    std::size_t boxes;
  };
  const Case cases[] = {
      {"3", 3, 0},
      {"007", 7, 0},
      {"0", 0, 0},
      {std::string(1000, '0') + "42", 42, 0},
      {"3 ", 0, 1},
      {" 3", 0, 1},
      {"+3", 0, 1},
      {"-3", 0, 1},
      {"3.0", 0, 1},
      {"3,0", 0, 1},
      {"1e3", 0, 1},
      {"0x10", 0, 1},
      {"3\r", 0, 1}, // a CR left in the line
      {"\t3", 0, 1},
      {"²", 0, 1},
      {"drei", 0, 1},
      {"", 0, 1},
      {"2147483648", 0, 1},
      {"99999999999", 0, 1},
      {std::string(400, '9'), 0, 1},
  };
  // Lines enough for every count above: a count needs as many lines in the
  // file.
  const std::string moreLines(50, '\n');
  for (const Case &c : cases) {
    SCOPED_TRACE("count line \"" + c.line + "\"");
    // The category count is line 1; the unit count follows the header.
    write(c.line + "\n" + moreLines);
    UnitsDatabase database("metrona.unt");
    EXPECT_EQ(database.readCategoryCount(), c.count);
    EXPECT_EQ(database.categoryCount(), c.count);
    expectReadErrors(c.boxes);

    write("1\nX\n<X>\n" + c.line + "\n" + moreLines);
    EXPECT_EQ(database.readUnitCount("X"), c.count);
    EXPECT_EQ(database.unitCount(), c.count);
    expectReadErrors(c.boxes);
  }
}

TEST_F(CountLine, AnUnusableCountIsReportedOnEveryRead) {
  write("3 \nA\nB\nC\n<A>\n2x\nMeter (m),1~0\n");
  UnitsDatabase database("metrona.unt");
  EXPECT_TRUE(m_boxes.boxes().empty()) << "the constructor reads nothing";
  // Start-up: the categories, then the count once more.
  database.readCategories();
  EXPECT_EQ(database.readCategoryCount(), 0);
  expectReadErrors(2);
  // A category selection: its units, then its count once more.
  const IString *units = database.readUnits("A");
  EXPECT_EQ(database.readUnitCount("A"), 0);
  EXPECT_EQ(utf8Names(units, database.unitCount()), Names{});
  expectReadErrors(2);
}

// A count can never be larger than the number of lines in the whole file; a
// larger one reads as an unusable count line instead of sizing an array of
// empty names.
TEST_F(CountLine, ACountBeyondTheLinesOfTheFileIsUnusable) {
  struct Case {
    const char *what;
    std::string bytes;
    Names categories; // as at start-up: the names, then the count
    std::size_t boxes;
  };
  const Case cases[] = {
      {"the largest count in 15 bytes", "2147483647\r\nA\r\n", {}, 2},
      {"the largest count", "2147483647\r\nA\r\nB\r\n<A>\r\n0\r\n", {}, 2},
      {"a hundred thousand", "100000\r\nA\r\n", {}, 2},
      {"fifty million", "50000000\r\nA\r\n", {}, 2},
      // Long lines: the file's size allows the count, its lines do not.
      {"more bytes than the count, fewer lines",
       "5\r\n" + std::string(300, 'A') + "\r\n" + std::string(300, 'B'), {}, 2},
      {"one line more than the file holds", "4\r\nA\r\nB\r\n", {}, 2},
      {"the end mark is no line", "5\r\nA\r\nB\r\nC\r\n\x1A", {}, 2},
      // As many lines as the file holds: the names past its end are empty.
      {"as many lines as the file holds", "3\r\nA\r\nB", {"A", "B", ""}, 0},
      {"a last line without line end", "4\nA\nB\nC", {"A", "B", "C", ""}, 0},
      {"with the end mark", "4\r\nA\r\nB\r\nC\x1A", {"A", "B", "C", ""}, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    writeRaw(c.bytes);
    expectStartUpCategories(c.categories, c.boxes);
  }
}

TEST_F(CountLine, AUnitCountBeyondTheLinesOfTheFileIsUnusable) {
  struct Case {
    const char *what;
    std::string count;
    Names units;
    std::size_t boxes;
  };
  // The file has 10 lines; the block of A begins at line 4.
  const Case cases[] = {
      {"the largest count", "2147483647", {}, 2},
      {"ten million", "10000000", {}, 2},
      {"one line more than the file holds", "11", {}, 2},
      // Up to the file's line count, the lines after the block's end are
      // names too, and past the end of the file the names are empty.
      {"the file's line count",
       "10",
       {"Meter (m)", "Zoll (in)", "<B>", "1", "Sekunde (s)", "", "", "", "", ""},
       0},
      {"the lines left", "5", {"Meter (m)", "Zoll (in)", "<B>", "1", "Sekunde (s)"}, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    write("2\nA\nB\n<A>\n" + c.count + "\nMeter (m),1~0\nZoll (in),0.0254~0\n<B>\n1\n"
          "Sekunde (s),1~0");
    UnitsDatabase database("metrona.unt");
    // As at a category selection: the units, then the count.
    const IString *units = database.readUnits("A");
    EXPECT_EQ(database.readUnitCount("A"), static_cast<std::int32_t>(c.units.size()));
    EXPECT_EQ(utf8Names(units, database.unitCount()), c.units);
    expectReadErrors(c.boxes);
    // "Ausführen" with a target: three counts, and a result only when the
    // count is usable.
    const std::vector<double> results =
        convertAsThePanelDoes(database, "A", "Meter (m)", {"Zoll (in)"}, 0.0254);
    ASSERT_EQ(results.size(), c.units.size());
    if (!results.empty()) {
      EXPECT_EQ(results[0], 1.0);
    }
    expectReadErrors(c.boxes == 0 ? 0 : 3);
  }
}

using CategoryNames = UnitsFileTest;

TEST_F(CategoryNames, AsManyNamesAsTheCountSays) {
  struct Case {
    const char *what;
    std::string text;
    Names names;
    std::size_t boxes;
  };
  const Case cases[] = {
      {"leading zeros", "007\nA\nB\nC\nD\nE\nF\nG\nH\n", {"A", "B", "C", "D", "E", "F", "G"}, 0},
      {"every byte counts", "2\n Länge \nTemperatur\n<Länge>\n", {" Länge ", "Temperatur"}, 0},
      {"an empty line is an empty name", "3\nA\n\nC\n", {"A", "", "C"}, 0},
      {"a name listed twice", "2\nLänge\nLänge\n", {"Länge", "Länge"}, 0},
      {"fewer lines than the count", "3\nA\nB", {"A", "B", ""}, 0},
      {"no categories", "0\nA\n", {}, 0},
      {"unusable count", "3 \nA\nB\nC\n", {}, 2},
      {"empty file", "", {}, 2},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    write(c.text);
    expectStartUpCategories(c.names, c.boxes);
  }
}

using UnitsFile = UnitsFileTest;

TEST_F(UnitsFile, AMissingFileReadsAsAnEmptyFile) {
  for (bool exists : {false, true}) {
    SCOPED_TRACE(exists ? "empty file" : "missing file");
    if (exists)
      write("");
    UnitsDatabase database("metrona.unt");
    EXPECT_TRUE(m_boxes.boxes().empty());

    database.readCategories();
    EXPECT_EQ(database.readCategoryCount(), 0);
    expectReadErrors(2);

    database.readUnits("Länge");
    EXPECT_EQ(database.readUnitCount("Länge"), 0);
    expectReadErrors(2);

    // "Ausführen" reads the count three times and converts nothing.
    EXPECT_TRUE(convertAsThePanelDoes(database, "Länge", "Meter (m)", {}, 1.0).empty());
    expectReadErrors(3);
  }
}

TEST_F(UnitsFile, OnlyARegularFileIsRead) {
  const std::filesystem::path file = unitsFile();
  struct Case {
    const char *what;
    std::function<void()> make;
  };
  const Case cases[] = {
      {"a folder", [&] { std::filesystem::create_directory(file); }},
      {"a named pipe", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
      {"a link to a named pipe",
       [&] {
         ASSERT_EQ(::mkfifo("rohr", 0600), 0);
         std::filesystem::create_symlink("rohr", file);
       }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    c.make();
    // Opening a named pipe for reading waits for a writer. Should the
    // database wait, the pipe gets a writer after a while, so that the test
    // fails instead of hanging.
    auto opened = std::async(std::launch::async, [] { UnitsDatabase database("metrona.unt"); });
    if (opened.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
      const int writer = ::open(file.c_str(), O_WRONLY | O_NONBLOCK);
      opened.wait();
      ::close(writer);
      ADD_FAILURE() << "opening waited";
      return;
    }

    // As a missing file: every count is unusable.
    UnitsDatabase database("metrona.unt");
    database.readCategories();
    EXPECT_EQ(database.readCategoryCount(), 0);
    expectReadErrors(2);
    database.readUnits("Länge");
    EXPECT_EQ(database.readUnitCount("Länge"), 0);
    expectReadErrors(2);
    EXPECT_TRUE(convertAsThePanelDoes(database, "Länge", "Meter (m)", {}, 1.0).empty());
    expectReadErrors(3);
    std::filesystem::remove_all(file);
    std::filesystem::remove_all("rohr");
  }

  // A link to a units file is read as the file.
  writeCp850File("echt.unt", "1\nLänge\n<Länge>\n1\nMeter (m),1~0\n");
  std::filesystem::create_symlink("echt.unt", file);
  UnitsDatabase database("metrona.unt");
  const IString *names = database.readCategories();
  EXPECT_EQ(utf8Names(names, database.categoryCount()), Names{"Länge"});
  expectReadErrors(0);
}

TEST_F(UnitsFile, LineEndsDoNotChangeWhatIsRead) {
  // Blocks in any order, notes and blank lines between them, a line after a
  // block's last counted unit line.
  const std::string text =
      "2\nLänge\nTemperatur\n\nTemperaturen zuerst:\n<Temperatur>\n2\nKelvin (K),1~0\n"
      "Grad Celsius (°C),1~273.15\nÜberzählig (ü),1~0\n\n<Länge>\n3\nMeter (m),1~0\n"
      "Kilometer (km),1000~0\nZoll (in),0.0254~0";
  struct Case {
    const char *what;
    std::string bytes;
  };
  const Case cases[] = {
      {"CR LF", cp850Bytes(text + "\n", "\r\n")},
      {"LF", cp850Bytes(text + "\n", "\n")},
      {"no line end after the last line", cp850Bytes(text, "\r\n")},
      {"0x1A at the end", cp850Bytes(text + "\n", "\r\n") + "\x1A"},
      {"0x1A right after the last line", cp850Bytes(text, "\r\n") + "\x1A"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    writeRaw(c.bytes);
    UnitsDatabase database("metrona.unt");
    const IString *categories = database.readCategories();
    EXPECT_EQ(utf8Names(categories, database.categoryCount()), (Names{"Länge", "Temperatur"}));

    const IString *units = database.readUnits("Temperatur");
    EXPECT_EQ(utf8Names(units, database.unitCount()),
              (Names{"Kelvin (K)", "Grad Celsius (°C)"}));
    units = database.readUnits("Länge");
    EXPECT_EQ(utf8Names(units, database.unitCount()),
              (Names{"Meter (m)", "Kilometer (km)", "Zoll (in)"}));
    expectReadErrors(0);
  }
}

TEST_F(UnitsFile, OnlyTheExactHeaderOpensABlock) {
  const std::string lookalikes[] = {
      "<länge>", "<LÄNGE>", "<Länge> ", " <Länge>", "<Länge>\r", "<Lange>", "Länge",
      "<Länge",  "Länge>",  "<<Länge>>", "<Länge>x", "<Länge>,1~0", "<Länge><Länge>",
  };
  for (const std::string &lookalike : lookalikes) {
    SCOPED_TRACE("header \"" + lookalike + "\"");
    write("1\nLänge\n" + lookalike + "\n1\nFalsch (f),1~0\n<Länge>\n2\nMeter (m),1~0\n"
          "Zoll (in),0.0254~0\n");
    UnitsDatabase database("metrona.unt");
    const IString *units = database.readUnits("Länge");
    EXPECT_EQ(utf8Names(units, database.unitCount()), (Names{"Meter (m)", "Zoll (in)"}));
    EXPECT_EQ(convertAsThePanelDoes(database, "Länge", "Meter (m)", {"", "Zoll (in)"}, 0.0254)[1],
              1.0);
    expectReadErrors(0);
  }
}

TEST_F(UnitsFile, TheFirstOfTwoEqualHeadersWins) {
  write("1\nLänge\n<Länge>\n1\nErster (e),1~0\n<Länge>\n2\nZweiter (z),2~0\nErster (e),4~0\n");
  UnitsDatabase database("metrona.unt");
  const IString *units = database.readUnits("Länge");
  EXPECT_EQ(utf8Names(units, database.unitCount()), Names{"Erster (e)"});
  EXPECT_EQ(convertAsThePanelDoes(database, "Länge", "Erster (e)", {"Erster (e)"}, 3.0),
            std::vector<double>{3.0});
  EXPECT_EQ(database.sourceFactor(), 1.0);
  EXPECT_TRUE(std::isnan(
      convertAsThePanelDoes(database, "Länge", "Erster (e)", {"Zweiter (z)"}, 3.0)[0]));
  expectReadErrors(0);
}

TEST_F(UnitsFile, ACategoryWithoutBlock) {
  write("2\nLänge\nZeit\n<Länge>\n1\nMeter (m),1~0\n");
  UnitsDatabase database("metrona.unt");
  // A category selection: the units, then the count.
  const IString *units = database.readUnits("Zeit");
  EXPECT_EQ(database.readUnitCount("Zeit"), 0);
  EXPECT_EQ(utf8Names(units, 0), Names{});
  expectReadErrors(2);
  EXPECT_EQ(database.readUnitCount("Länge"), 1);
  expectReadErrors(0);
}

TEST_F(UnitsFile, UnitNamesAreTheTextBeforeTheFirstComma) {
  struct Case {
    const char *what;
    std::string block; // count line and unit lines of the block of "X"
    Names names;
  };
  const Case cases[] = {
      {"plain", "2\nMeter (m),1~0\nGrad Celsius (°C),1~273.15", {"Meter (m)", "Grad Celsius (°C)"}},
      {"blanks kept", "2\n Zoll (in) ,0.0254~0\nZoll (in),0.0254~0", {" Zoll (in) ", "Zoll (in)"}},
      {"two commas", "1\nA,b (c),1~0", {"A"}},
      {"a lone CR is part of the name", "1\nZoll\r(in),0.0254~0", {"Zoll\r(in)"}},
      {"empty name", "1\n,1~0", {""}},
      {"a name twice", "2\nMeter (m),1~0\nMeter (m),2~0", {"Meter (m)", "Meter (m)"}},
      {"no comma: the whole line", "2\nOhne Komma 5~0\n<Y>", {"Ohne Komma 5~0", "<Y>"}},
      {"no units", "0\nMeter (m),1~0", {}},
      {"fewer lines than the count", "4\nMeter (m),1~0\nZoll (in),0.0254~0", {"Meter (m)", "Zoll (in)", "", ""}},
      {"more lines than the count", "1\nMeter (m),1~0\nZoll (in),0.0254~0", {"Meter (m)"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    write("1\nX\n<X>\n" + c.block);
    UnitsDatabase database("metrona.unt");
    const IString *units = database.readUnits("X");
    EXPECT_EQ(database.readUnitCount("X"), static_cast<std::int32_t>(c.names.size()));
    EXPECT_EQ(utf8Names(units, database.unitCount()), c.names);
    expectReadErrors(0);
  }
}

TEST_F(UnitsFile, EveryOperationReadsTheFileAnewAndClosesIt) {
  write("1\nLänge\n<Länge>\n1\nMeter (m),1~0\n");
  UnitsDatabase database("metrona.unt");
  EXPECT_EQ(openHandlesOn(unitsFile()), 0) << "after the constructor";
  const IString *names = database.readCategories();
  EXPECT_EQ(utf8Names(names, database.categoryCount()), Names{"Länge"});
  EXPECT_EQ(openHandlesOn(unitsFile()), 0) << "after readCategories";

  write("2\nZeit\nLänge\n<Länge>\n2\nMeter (m),1~0\nZoll (in),0.0254~0\n<Zeit>\nx\n");
  EXPECT_EQ(database.readCategoryCount(), 2);
  names = database.readCategories();
  EXPECT_EQ(utf8Names(names, database.categoryCount()), (Names{"Zeit", "Länge"}));
  const IString *units = database.readUnits("Länge");
  EXPECT_EQ(utf8Names(units, database.unitCount()),
            (Names{"Meter (m)", "Zoll (in)"}));
  EXPECT_EQ(openHandlesOn(unitsFile()), 0) << "after readUnits";
  EXPECT_EQ(database.readUnitCount("Zeit"), 0);
  expectReadErrors(1);
  EXPECT_EQ(openHandlesOn(unitsFile()), 0) << "after a read error";
  EXPECT_EQ(convertAsThePanelDoes(database, "Länge", "Zoll (in)", {"Meter (m)"}, 100.0)[0], 2.54);
  EXPECT_EQ(openHandlesOn(unitsFile()), 0) << "after a conversion";
}
