// The shipped units file, read through the units database: every listed
// category has its block, every unit a name with its symbol, a usable factor
// and offset, and the text is code page 850.

#include "shippedunits.h"
#include "unitsdatabase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>

namespace {

std::vector<IString> categoryNames() {
  std::vector<IString> names;
  for (const ShippedCategory &category : shippedUnits().categories)
    names.push_back(category.name);
  return names;
}

const ShippedCategory *findCategory(const IString &name) {
  for (const ShippedCategory &category : shippedUnits().categories)
    if (category.name == name)
      return &category;
  return nullptr;
}

/// The file's lines as the database's own line reader gives them.
std::vector<IString> fileLines() {
  std::ifstream in(shippedUnitsFile, std::ios::binary);
  std::vector<IString> lines;
  for (;;) {
    IString line = readLine(in, '\n');
    if (line.isEmpty() && in.fail())
      break;
    lines.push_back(line);
  }
  return lines;
}

std::string fileBytes() {
  std::ifstream in(shippedUnitsFile, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

TEST(ShippedUnitsFile, EveryListedCategoryHasABlockWithUnits) {
  const ShippedUnits &units = shippedUnits();
  EXPECT_EQ(units.boxes, 0u) << "the database showed a read error";
  EXPECT_GE(units.categories.size(), 30u);
  std::size_t total = 0;
  for (const ShippedCategory &category : units.categories) {
    EXPECT_GE(category.count, 2) << category.name;
    EXPECT_EQ(category.units.size(), static_cast<std::size_t>(category.count)) << category.name;
    total += category.units.size();
  }
  EXPECT_GE(total, 350u);
}

TEST(ShippedUnitsFile, HoldsTheCategoriesAnEngineerNeeds) {
  const char *const required[] = {
      "Länge", "Fläche", "Volumen", "Masse", "Zeit", "Geschwindigkeit", "Beschleunigung",
      "Kraft", "Druck", "Energie", "Leistung", "Temperatur", "Winkel", "Frequenz",
      "Drehmoment", "Dichte", "Volumenstrom", "Massenstrom", "Datenmenge", "Datenrate",
      "Stoffmenge", "Elektrische Ladung", "Elektrische Spannung", "Elektrischer Widerstand",
      "Elektrische Kapazität", "Induktivität", "Magnetische Flussdichte", "Beleuchtungsstärke",
      "Radioaktivität", "Energiedosis", "Äquivalentdosis", "Dynamische Viskosität",
      "Kinematische Viskosität"};
  for (const char *name : required)
    EXPECT_NE(findCategory(IString(name)), nullptr) << name;

  const ShippedCategory *temperature = findCategory(IString("Temperatur"));
  ASSERT_NE(temperature, nullptr);
  bool celsius = false;
  for (const ShippedUnit &unit : temperature->units)
    celsius = celsius || unit.name == IString("Grad Celsius (°C)");
  EXPECT_TRUE(celsius);
}

TEST(ShippedUnitsFile, TextIsCodePage850WithoutStrayCharacters) {
  // Umlauts and the signs of the units decode from their code page 850 bytes;
  // a file saved in another encoding shows up as characters that no name uses.
  const QString signs = QString::fromUtf8("äöüÄÖÜßéÅµ°²³·");
  const auto usable = [&](QChar c) {
    const char16_t u = c.unicode();
    if (u >= 0x20 && u < 0x7F)
      return c != QChar(',') && c != QChar('~') && c != QChar('<') && c != QChar('>');
    return signs.contains(c);
  };
  const auto check = [&](const IString &text) {
    for (std::size_t i = 1; i <= text.length(); ++i)
      EXPECT_TRUE(usable(text.charAt(i))) << text << " at " << i;
  };
  for (const ShippedCategory &category : shippedUnits().categories) {
    check(category.name);
    for (const ShippedUnit &unit : category.units)
      check(unit.name);
  }
}

TEST(ShippedUnitsFile, UnitNamesEndWithTheirSymbolAndAreUnique) {
  std::map<IString, IString> byName;       // full name -> category
  std::map<IString, IString> bySearchName; // what the unit search compares -> category
  for (const ShippedCategory &category : shippedUnits().categories) {
    std::set<IString> symbols;
    for (const ShippedUnit &unit : category.units) {
      const IString &name = unit.name;
      const std::size_t open = name.indexOf(QChar('('));
      const std::size_t close = name.indexOf(QChar(')'));
      ASSERT_GT(open, 2u) << name;
      EXPECT_TRUE(name.charAt(open - 1) == QChar(' ')) << name;
      EXPECT_TRUE(name.charAt(open - 2) != QChar(' ')) << name;
      EXPECT_EQ(close, name.length()) << name << ": the symbol closes the name";
      EXPECT_GT(close, open + 1) << name << ": empty symbol";
      EXPECT_EQ(name.indexOf(QChar('('), open + 1), 0u) << name;
      const IString symbol = name.subString(open + 1, close - open - 1);
      EXPECT_TRUE(symbols.insert(symbol).second)
          << category.name << ": symbol " << symbol << " twice";

      const auto [sameName, newName] = byName.emplace(name, category.name);
      EXPECT_TRUE(newName) << name << " in " << category.name << " and " << sameName->second;
      const IString searchName = name.subString(1, open - 2).lowerCaseAToZ();
      const auto [sameSearch, newSearch] = bySearchName.emplace(searchName, category.name);
      EXPECT_TRUE(newSearch) << name << " in " << category.name << " is found as a unit of "
                             << sameSearch->second;
    }
  }
}

TEST(ShippedUnitsFile, EveryCategoryHasOneBaseUnitAndNoZeroFactor) {
  for (const ShippedCategory &category : shippedUnits().categories) {
    int baseUnits = 0;
    for (const ShippedUnit &unit : category.units) {
      EXPECT_TRUE(std::isfinite(unit.factor) && unit.factor != 0.0) << unit.name;
      EXPECT_TRUE(std::isfinite(unit.offset)) << unit.name;
      if (unit.factor == 1.0 && unit.offset == 0.0)
        ++baseUnits;
    }
    EXPECT_EQ(baseUnits, 1) << category.name;
  }
}

TEST(ShippedUnitsFile, LinesAreCrLfBlocksMatchTheListAndCountsTheirLines) {
  const std::string bytes = fileBytes();
  ASSERT_GE(bytes.size(), 2u);
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\n') {
      ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "bare line feed at byte " << i;
    }
    if (bytes[i] == '\r') {
      ASSERT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "lone CR at byte " << i;
    }
  }

  const std::vector<IString> lines = fileLines();
  const std::vector<IString> categories = categoryNames();
  ASSERT_GT(lines.size(), categories.size());
  std::multiset<IString> headers;
  std::size_t unitLines = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const IString &line = lines[i];
    ASSERT_FALSE(line.isEmpty()) << "line " << i + 1;
    EXPECT_LE(line.length(), 80u) << "line " << i + 1;
    EXPECT_TRUE(line.charAt(line.length()) != QChar(' ')) << "line " << i + 1 << " ends in a blank";
    if (i >= 1 && i <= categories.size()) {
      EXPECT_EQ(line, categories[i - 1]);
    } else if (line.charAt(1) == QChar('<')) {
      EXPECT_TRUE(line.charAt(line.length()) == QChar('>')) << line;
      headers.insert(line.subString(2, line.length() - 2));
    } else if (const std::size_t comma = line.indexOf(QChar(','))) {
      ++unitLines;
      const std::size_t tilde = line.indexOf(QChar('~'));
      EXPECT_GT(tilde, comma) << line;
      EXPECT_EQ(line.indexOf(QChar(','), comma + 1), 0u) << line;
      EXPECT_EQ(line.indexOf(QChar('~'), tilde + 1), 0u) << line;
    } else {
      EXPECT_TRUE(line.isDigits()) << "line " << i + 1 << ": " << line;
    }
  }
  // Each listed category has exactly one block, and every block is listed.
  EXPECT_EQ(headers, std::multiset<IString>(categories.begin(), categories.end()));
  // The unit lines of the file are exactly those that the counts take in.
  std::size_t counted = 0;
  for (const ShippedCategory &category : shippedUnits().categories)
    counted += category.units.size();
  EXPECT_EQ(unitLines, counted);
}
