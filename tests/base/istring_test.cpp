#include "codepage850.h"
#include "istring.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

TEST(IString, PositionsCountFromOneAndZeroMeansNotFound) {
  const IString text("Liter (l) (dm3)");
  EXPECT_EQ(text.length(), 15u);
  EXPECT_EQ(text.indexOf(QChar('(')), 7u);
  EXPECT_EQ(text.indexOf(QChar(')')), 9u);
  EXPECT_EQ(text.indexOf(QChar('(') , 8), 11u);
  EXPECT_EQ(text.indexOf(QChar('x')), 0u);
  EXPECT_EQ(text.indexOf(IString(" (")), 6u);
  EXPECT_EQ(text.indexOf(IString("dm3)")), 12u);
  EXPECT_EQ(text.indexOf(IString("zz")), 0u);
  EXPECT_EQ(text.subString(8, 1), IString("l"));
  EXPECT_EQ(text.subString(12), IString("dm3)"));
  EXPECT_EQ(text.subString(16), IString());
  EXPECT_EQ(text.subString(14, 99), IString("3)"));
  EXPECT_EQ(text.charAt(1), QChar('L'));
  EXPECT_EQ(text.charAt(16), QChar());
}

TEST(IString, DigitsAndLowerCase) {
  EXPECT_TRUE(IString("007").isDigits());
  EXPECT_FALSE(IString("").isDigits());
  EXPECT_FALSE(IString("3 ").isDigits());
  EXPECT_FALSE(IString("+3").isDigits());
  EXPECT_FALSE(IString("3.0").isDigits());
  EXPECT_FALSE(IString("٣").isDigits()); // an Arabic-Indic three is no digit here
  EXPECT_EQ(IString("ÄRGER Über Meter").lowerCaseAToZ(), IString("Ärger Über meter"));
}

struct NumberCase {
  const char *text;
  double expected;
};

TEST(IString, AsDoubleReadsTheLongestLeadingNumber) {
  const double inf = std::numeric_limits<double>::infinity();
  const NumberCase cases[] = {
      {"1", 1.0},           {"  -2.5e3x", -2500.0},  {"+4.25", 4.25},     {"1,5", 1.0},
      {"0.0254~0", 0.0254}, {"", 0.0},               {"abc", 0.0},        {"0x10", 0.0},
      {"-0X1F", -0.0},      {"inf", inf},            {"-INFINITY", -inf}, {"1e400", inf},
      {".5", 0.5},          {"5.", 5.0},             {"1e", 1.0},         {"\t\r\n 7", 7.0},
      {"273.15", 273.15},   {"1e-400", 0.0},         {"3°", 3.0},
  };
  for (const auto &c : cases)
    EXPECT_EQ(IString(c.text).asDouble(), c.expected) << c.text;
  EXPECT_TRUE(std::isnan(IString("NaN").asDouble()));
  EXPECT_TRUE(std::isnan(IString("nan(123)").asDouble()));
}

struct FormatCase {
  double value;
  const char *text;
};

TEST(IString, NumbersAreWrittenAsPercentGAtPrecision15) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const FormatCase cases[] = {
      {1.0, "1"},          {0.1, "0.1"},           {1.0 / 3, "0.333333333333333"},
      {2.0 / 3, "0.666666666666667"}, {1500.0, "1500"}, {1e14, "100000000000000"},
      {1e15, "1e+15"},     {1e20, "1e+20"},        {0.0001, "0.0001"},
      {0.00001, "1e-05"},  {-40.0, "-40"},         {0.0, "0"},
      {-0.0, "-0"},        {298.15, "298.15"},     {1.5e-300, "1.5e-300"},
      {inf, "infinity"},   {-inf, "-infinity"},    {nan, "nan"},
      {-nan, "-nan"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(IString(c.value).toUtf8(), c.text) << c.value;
}

TEST(CodePage850, EveryByteIsOneCharacter) {
  const struct {
    unsigned char byte;
    const char *character;
  } cases[] = {{0x84, "ä"}, {0x94, "ö"}, {0x81, "ü"}, {0xE1, "ß"}, {0x8E, "Ä"},
               {0x99, "Ö"}, {0x9A, "Ü"}, {0xF8, "°"}, {0xE6, "µ"}, {0xFD, "²"},
               {0xFC, "³"}, {0x41, "A"}, {0x0D, "\r"}, {0x1A, "\x1A"}};
  for (const auto &c : cases)
    EXPECT_EQ(IString::fromCodePage850(std::string(1, static_cast<char>(c.byte))),
              IString(c.character))
        << int(c.byte);

  std::string all;
  for (int byte = 0; byte < 256; ++byte)
    all.push_back(static_cast<char>(byte));
  const IString decoded = IString::fromCodePage850(all);
  EXPECT_EQ(decoded.length(), 256u);
  EXPECT_EQ(decoded.toCodePage850(), all);
}

TEST(CodePage850, CharactersOutsideTheCodePageBecomeQuestionMarks) {
  EXPECT_EQ(IString("Ω‰").toCodePage850(), "??");
  EXPECT_EQ(IString("Länge").toCodePage850(), "L\x84nge");
}

TEST(IString, ShortenedKeepsTheBeginningAndEndsInAnEllipsis) {
  struct Case {
    QString text;
    std::size_t longest;
    QString expected;
  };
  const QString pair = QString::fromUtf8("\xF0\x9D\x84\x9E"); // one character, two halves
  const Case cases[] = {
      {"Meter", 5, "Meter"},
      {"Meter", 4, QString("Met") + QChar(0x2026)},
      {"", 1, ""},
      {"ab" + pair + "cd", 4, "ab" + QString(QChar(0x2026))}, // not cut in halves
  };
  for (const Case &c : cases)
    EXPECT_EQ(IString(c.text).shortened(c.longest).toQString(), c.expected) << c.longest;
}
