// The unit search's scan of the units file: its count rule, its names, and
// how it walks the blocks.

#include "fixturefiles.h"
#include "unitsearch.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cstdint>
#include <future>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// A count is read as leading C white space, an optional sign and decimal digits, ending at the
// first other character. The result is that of a 32-bit strtoul, taken as int32. Worked cases:
// "2147483648" wraps to INT_MIN; "4294967295" is −1; any larger value saturates at 4294967295,
// also −1; "-4294967295" gives 2^32 − 4294967295 = 1; "-3" gives 2^32 − 3, which is −3; "0x10"
// stops at x, giving 0.
TEST(SearchCount, ReadsTheLeadingNumberAsStrtoulDoesWith32Bits) {
  struct Case {
    const char *line;
    std::int32_t count;
  };
  const Case cases[] = {
      {"12", 12},
      {"007", 7},
      {"12 Stück", 12},
      {" \t\v\f\r+7x", 7}, // C white space, then a plus sign
      {"", 0},
      {"abc", 0},
      {"+-3", 0},
      {"- 3", 0},
      {"0x10", 0},
      {"\u00A05", 0}, // no-break space: not white space in the C locale
      {"\uFF15", 0},  // a full-width digit is no digit
      {"-0", 0},
      {"-3", -3},
      {"2147483647", INT_MAX},
      {"2147483648", INT_MIN},
      {"4294967295", -1},
      {"4294967296", -1},          // past the 32-bit range: the largest value
      {"99999999999", -1},
      {"99999999999999999999999", -1},
      {"-4294967295", 1},          // negated modulo 2^32
      {"-4294967296", -1},         // out of range whatever the sign
  };
  for (const Case &c : cases)
    EXPECT_EQ(searchCount(IString(c.line)), c.count) << '"' << c.line << '"';
}

TEST(LowerCaseCopy, LowersOnlyTheLettersAToZ) {
  const IString text("MeTER Ärger ÖL Übel ÇÉ 1-Z");
  // Only ASCII A–Z are lowered; Ä, Ö, Ü, Ç and É stay as they are, and the call returns a copy.
  EXPECT_EQ(lowerCaseCopy(text), IString("meter Ärger Öl Übel ÇÉ 1-z"));
  EXPECT_EQ(text, IString("MeTER Ärger ÖL Übel ÇÉ 1-Z")); // not changed
}

namespace {

// Holds "Ärger" so that the cases can show how letter case outside A–Z is handled.
const char *const twoCategories = "2\n"
                                  "Länge\n"
                                  "Masse\n"
                                  "<Länge>\n"
                                  "3\n"
                                  "Meter (m),1~0\n"
                                  "Kilometer (km),1000~0\n"
                                  "Ärger (Ä),1~0\n"
                                  "<Masse>\n"
                                  "2\n"
                                  "Kilogramm (kg),1~0\n"
                                  "Pfund (lb),0.45359237~0\n";

} // namespace

// The results follow if both the search text and the name before " (" are lowered as lowerCaseCopy
// does: "ÄRGER" becomes "Ärger" and matches, while "ärger" stays "ärger" and does not. The
// category comes from the header line's own text up to ">", not from the name list, so "<C>" gives
// C and a header without ">" gives an empty category. A count too large swallows the next header
// as a unit line without "(". Lines after a block's count are skipped up to the next header. A
// zero or negative count, or one past the range, reads no units.
TEST(FindUnitCategory, WalksTheBlocksAsTheFileWritesThem) {
  struct Case {
    const char *name;
    const char *file;
    const char *search;
    bool found;
    const char *category;
  };
  const Case cases[] = {
      // Names and letter case.
      {"exact name", twoCategories, "Meter", true, "Länge"},
      {"lower case", twoCategories, "meter", true, "Länge"},
      {"upper case", twoCategories, "PFUND", true, "Masse"},
      {"upper-case umlaut as in the file", twoCategories, "ÄRGER", true, "Länge"},
      {"lower-case umlaut", twoCategories, "ärger", false, ""},
      {"symbol", twoCategories, "m", false, ""},
      {"name with its symbol", twoCategories, "Meter (m)", false, ""},
      {"part of a name", twoCategories, "Kilo", false, ""},
      {"blank before", twoCategories, " Meter", false, ""},
      {"blank after", twoCategories, "Meter ", false, ""},
      {"empty search text", twoCategories, "", false, ""},
      // Blocks and counts.
      {"first block in the file wins",
       "2\nA\nB\n<B>\n1\nFuß (ft),0.3048~0\n<A>\n1\nFuß (ft),0.3048~0\n", "fuß", true, "B"},
      {"line 1 limits the blocks", "1\nLänge\nMasse\n<Länge>\n1\nMeter (m),1~0\n<Masse>\n1\n"
                                   "Pfund (lb),0.45359237~0\n",
       "Pfund", false, ""},
      {"block count too small",
       "1\nLänge\n<Länge>\n1\nMeter (m),1~0\nKilometer (km),1000~0\n", "Kilometer", false, ""},
      {"lines past a block's count are passed over",
       "2\nLänge\nMasse\n<Länge>\n1\nMeter (m),1~0\nKilometer (km),1000~0\n<Masse>\n1\n"
       "Pfund (lb),0.45359237~0\n",
       "pfund", true, "Masse"},
      {"count too large swallows the next block's lines",
       "2\nA\nB\n<A>\n4\nMeter (m),1~0\n<B>\n2\nKelvin (K),1~0\nGrad (°),1~0\n", "kelvin", true,
       "A"},
      {"a swallowed block is no block and its rest is passed over",
       "2\nA\nB\n<A>\n4\nMeter (m),1~0\n<B>\n2\nKelvin (K),1~0\nGrad (°),1~0\n", "grad", false,
       ""},
      {"the block after a swallowed one is searched",
       "2\nA\nB\n<A>\n4\nMeter (m),1~0\n<B>\n2\nKelvin (K),1~0\nGrad (°),1~0\n<C>\n1\n"
       "Sekunde (s),1~0\n",
       "sekunde", true, "C"},
      {"count with a word after it", "2 Kategorien\nA\nB\n<A>\n2 Stück\nMeter (m),1~0\n"
                                     "Zoll (in),0.0254~0\n",
       "zoll", true, "A"},
      {"count of letters", "1\nA\n<A>\nabc\nMeter (m),1~0\n", "meter", false, ""},
      {"negative count", "1\nA\n<A>\n-3\nMeter (m),1~0\n", "meter", false, ""},
      {"count past the signed range", "1\nA\n<A>\n2147483648\nMeter (m),1~0\n", "meter", false,
       ""},
      {"count past the unsigned range", "1\nA\n<A>\n99999999999\nMeter (m),1~0\n", "meter",
       false, ""},
      {"line 1 of letters", "abc\nA\n<A>\n1\nMeter (m),1~0\n", "meter", false, ""},
      {"negative line 1", "-3\nA\n<A>\n1\nMeter (m),1~0\n", "meter", false, ""},
      {"line 1 past the unsigned range", "99999999999\nA\n<A>\n1\nMeter (m),1~0\n", "meter",
       false, ""},
      {"an empty count line counts 0", "2\nA\nB\n<A>\n\nMeter (m),1~0\n<B>\n1\nZoll (in),1~0\n",
       "zoll", true, "B"},
      // Headers and unit lines of odd form.
      {"text after the header's >", "1\nA\n<Länge> Notiz\n1\nMeter (m),1~0\n", "meter", true,
       "Länge"},
      {"header without >", "1\nA\n<Länge\n1\nMeter (m),1~0\n", "meter", true, ""},
      {"a unit line without ( gives no name", "1\nA\n<A>\n1\nMeter,1~0\n", "Meter", false, ""},
      {"unit lines without a name are passed", "1\nA\n<A>\n3\nMeter,1~0\n(m),1~0\nZoll (in),1~0\n",
       "zoll", true, "A"},
      {"empty lines between blocks", "2\nA\nB\n\n<A>\n1\nMeter (m),1~0\n\n\n<B>\n1\nZoll (in),1~0\n",
       "zoll", true, "B"},
      // The end of the file.
      {"empty file", "", "meter", false, ""},
      {"more blocks than the file holds", "5\nA\n<A>\n1\nMeter (m),1~0\n", "zoll", false, ""},
      {"file ends inside a block", "1\nA\n<A>\n5\nMeter (m),1~0\nZoll (in),1~0\n", "zoll", true,
       "A"},
      {"file ends inside a block, not found", "1\nA\n<A>\n5\nMeter (m),1~0\n", "zoll", false, ""},
      {"file ends at a count line", "1\nA\n<A>", "meter", false, ""},
      {"huge counts end at the end of the file", "2147483647\nA\n<A>\n2147483647\nMeter (m),1~0\n",
       "zoll", false, ""},
  };
  // Every case runs with both CR LF and LF line ends, in a fresh temporary directory.
  for (const std::string lineEnd : {"\r\n", "\n"}) {
    for (const Case &c : cases) {
      TemporaryCurrentDir dir;
      writeCp850File(dir.path() / "metrona.unt", c.file, lineEnd);
      // The relative name resolves against the temporary current directory.
      const UnitSearchResult result = findUnitCategory("metrona.unt", IString(c.search));
      const std::string where = std::string(c.name) + (lineEnd == "\n" ? ", LF" : ", CR LF");
      EXPECT_EQ(result.found, c.found) << where;
      EXPECT_EQ(result.category, IString(c.category)) << where;
    }
  }
}

TEST(FindUnitCategory, ReadsTheLastLineWithoutLineEndAndFindsNothingWithoutAFile) {
  TemporaryCurrentDir dir;
  // A missing file gives not found rather than an error.
  EXPECT_FALSE(findUnitCategory("metrona.unt", IString("meter")).found); // no file

  // The last unit line has no line end and is still searched.
  writeBytes(dir.path() / "metrona.unt", cp850Bytes("1\r\nA\r\n<Länge>\r\n1\r\nMeter (m),1~0"));
  const UnitSearchResult result = findUnitCategory("metrona.unt", IString("meter"));
  EXPECT_TRUE(result.found);
  EXPECT_EQ(result.category, IString("Länge"));
}

TEST(FindUnitCategory, ANamedPipeReadsAsAMissingFileAndDoesNotWait) {
  TemporaryCurrentDir dir;
  // Opening a named pipe for reading normally blocks until a writer opens it, so a blocking search
  // would hang here.
  ASSERT_EQ(::mkfifo("metrona.unt", 0600), 0);
  // Should the search wait for a writer, the pipe gets one after a while, so
  // that the test fails instead of hanging.
  auto searched = std::async(std::launch::async,
                             [] { return findUnitCategory("metrona.unt", IString("meter")); });
  // A std::async future blocks in its destructor until the task ends, so the search must be
  // unblocked before the test can fail.
  if (searched.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
    ::close(::open("metrona.unt", O_WRONLY | O_NONBLOCK)); // the search reads its end
    searched.wait();
    FAIL() << "the search waited for the pipe";
  }
  // The pipe is treated like a missing file: nothing is found.
  EXPECT_FALSE(searched.get().found);
}
