// Converting a value: the arithmetic, which lines give the coefficients, and
// what a requested target gets when the file does not fit the request.

#include "unitsfiletest.h"

#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

const double Inf = std::numeric_limits<double>::infinity();
const double NaN = std::numeric_limits<double>::quiet_NaN();

std::string describe(const std::vector<double> &values) {
  std::ostringstream out;
  out.precision(17);
  for (double value : values)
    out << value << ' ';
  return out.str();
}

void expectSameValues(const std::vector<double> &actual, const std::vector<double> &expected) {
  bool same = actual.size() >= expected.size();
  for (std::size_t i = 0; same && i < expected.size(); ++i)
    same = sameValue(actual[i], expected[i]);
  EXPECT_TRUE(same) << "got " << describe(actual) << "\nwanted " << describe(expected);
}

const char *const exampleFile =
    "3\nLänge\nTemperatur\nProbe\n"
    "<Länge>\n3\nMeter (m),1~0\nKilometer (km),1000~0\nZoll (in),0.0254~0\n"
    "<Temperatur>\n3\nKelvin (K),1~0\nGrad Celsius (°C),1~273.15\n"
    "Grad Fahrenheit (°F),0.5555555555555556~255.3722222222222\n"
    "<Probe>\n4\nDrei (d),3~0\nSieben (s),7~0\nMilli (mu),0.001~0\nKilo (ku),1000~0.1\n";

struct ConversionCase {
  const char *category;
  const char *source;
  std::vector<std::string> targets; // slot i of the target names
  double value;
  std::vector<double> expected; // results of the slots above; NaN for none
};

} // namespace

using Conversion = UnitsFileTest;

TEST_F(Conversion, ResultsAreComputedInExtendedPrecisionAndRoundedOnce) {
  const ConversionCase cases[] = {
      {"Temperatur", "Grad Celsius (°C)", {"Kelvin (K)"}, 25, {298.15}},
      {"Länge", "Kilometer (km)", {"Meter (m)"}, 1.5, {1500}},
      {"Länge", "Meter (m)", {"", "Kilometer (km)"}, 1500, {NaN, 1.5}},
      {"Länge", "Zoll (in)", {"Meter (m)"}, 100, {2.54}},
      {"Länge", "Meter (m)", {"", "", "Zoll (in)"}, 0.0254, {NaN, NaN, 1}},
      // The same unit gives the value back exactly.
      {"Länge", "Zoll (in)", {"", "", "Zoll (in)"}, 3.7, {NaN, NaN, 3.7}},
      {"Temperatur", "Grad Fahrenheit (°F)", {"", "", "Grad Fahrenheit (°F)"}, -40, {NaN, NaN, -40}},
      {"Temperatur", "Grad Celsius (°C)", {"", "Grad Celsius (°C)"}, 0.1, {NaN, 0.1}},
      // Each result in every slot that asks for one, the same for the same name.
      {"Länge",
       "Kilometer (km)",
       {"Meter (m)", "Kilometer (km)", "Meter (m)"},
       2,
       {2000, 2, 2000}},
      // Rounded to double after every step, these give 211.99999999999994
      // and 1.2857142857142856.
      {"Temperatur",
       "Grad Celsius (°C)",
       {"", "", "Grad Fahrenheit (°F)"},
       100,
       {NaN, NaN, 211.99999999999997}},
      {"Probe", "Drei (d)", {"", "Sieben (s)"}, 3, {NaN, 1.2857142857142858}},
      // 0.1 − 0.1 cancels: the single quotient (0.001 × 100 + 0 − 0.1) ÷ 1000
      // gives -3.4694469519536143e-21 (or 0 in double), the offset divided
      // instead of multiplied by the reciprocal -3.4741585727227162e-21.
      {"Probe", "Milli (mu)", {"", "", "", "Kilo (ku)"}, 100, {NaN, NaN, NaN, -3.467541127822292e-21}},
  };
  write(exampleFile);
  for (const ConversionCase &c : cases) {
    SCOPED_TRACE(std::string(c.source) + " -> " + describe(c.expected));
    UnitsDatabase database("metrona.unt");
    expectSameValues(convertAsThePanelDoes(database, c.category, c.source, c.targets, c.value),
                     c.expected);
  }
  expectReadErrors(0);
}

TEST_F(Conversion, AFactorOfZeroGivesAnInfinityOrNaNAndNoMessage) {
  write("1\nNull\n<Null>\n3\nEins (e),1~0\nVersatz (v),1~5\nNull (n),0~0\n");
  struct Case {
    const char *source;
    double value;
    double expected;
  };
  // q1 = q2 = +Inf; the offsets' difference and the value decide.
  const Case cases[] = {
      {"Versatz (v)", 2, Inf},   // Inf × 2 + Inf × 5
      {"Versatz (v)", 0, NaN},   // Inf × 0 is NaN
      {"Versatz (v)", -2, NaN},  // −Inf + Inf
      {"Eins (e)", 2, NaN},      // Inf × 0 for the offsets
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.source) + " " + std::to_string(c.value));
    UnitsDatabase database("metrona.unt");
    expectSameValues(convertAsThePanelDoes(database, "Null", c.source, {"", "", "Null (n)"}, c.value),
                     {NaN, NaN, c.expected});
  }
  expectReadErrors(0);
}

TEST_F(Conversion, NamesMatchExactlyAndTheLaterLineWins) {
  write("1\nProbe\n<Probe>\n8\n"
        "Basis (b),1~0\n"
        "Doppelt (d),1~0\n"
        "Doppelt (d),2~0\n"
        "Vier (v),4~0\n"
        "vier (v),8~0\n"
        "Vier (v) ,16~0\n"
        "Komma (k),1,5~0\n"
        ",32~0\n");
  const ConversionCase cases[] = {
      {"Probe", "Doppelt (d)", {"Basis (b)"}, 1, {2}},
      {"Probe", "Basis (b)", {"Doppelt (d)"}, 4, {2}},
      {"Probe", "Vier (v)", {"Basis (b)"}, 1, {4}},
      {"Probe", "Basis (b)", {"Vier (v)", "vier (v)", "Vier (v) "}, 16, {4, 2, 1}},
      // No line has these names: no coefficients, and NaN as the result.
      {"Probe", "Basis (b)", {"basis (b)", "Basis (b) ", "Basis", "Fehlt (f)"}, 1, {NaN, NaN, NaN, NaN}},
      // "1,5": the factor ends at the second ",".
      {"Probe", "Komma (k)", {"Basis (b)"}, 3, {3}},
      // An empty slot gets no result, although a line with an empty name has
      // coefficients.
      {"Probe", "Basis (b)", {"", "Vier (v)", ""}, 8, {NaN, 2, NaN}},
  };
  for (const ConversionCase &c : cases) {
    SCOPED_TRACE(std::string(c.source) + " -> " + describe(c.expected));
    UnitsDatabase database("metrona.unt");
    expectSameValues(convertAsThePanelDoes(database, c.category, c.source, c.targets, c.value),
                     c.expected);
  }
  expectReadErrors(0);
}

// The file may change between listing the units and converting: a source
// unit without a line in its block has no coefficients, and coefficients
// left from an earlier conversion belong to another unit.
TEST_F(Conversion, ASourceWithoutLineGivesNoResults) {
  write(exampleFile);
  UnitsDatabase database("metrona.unt");
  EXPECT_EQ(database.sourceFactor(), 0.0);
  EXPECT_EQ(database.sourceOffset(), 0.0);
  // Before any source line matched.
  expectSameValues(
      convertAsThePanelDoes(database, "Temperatur", "Fehlt", {"", "Grad Celsius (°C)"}, 25),
      {NaN, NaN});

  expectSameValues(
      convertAsThePanelDoes(database, "Temperatur", "Grad Celsius (°C)", {"Kelvin (K)"}, 25),
      {298.15});
  expectSameValues(convertAsThePanelDoes(database, "Temperatur", "grad celsius (°c)",
                                         {"Kelvin (K)", "Grad Celsius (°C)"}, 25),
                   {NaN, NaN});
  // The fields keep the coefficients that were read last.
  EXPECT_EQ(database.sourceFactor(), 1.0);
  EXPECT_EQ(database.sourceOffset(), 273.15);
  // Also after a source line of another category.
  expectSameValues(convertAsThePanelDoes(database, "Länge", "Zoll (in)", {"Meter (m)"}, 10),
                   {10.0 * 0.0254});
  expectSameValues(convertAsThePanelDoes(database, "Länge", "Fehlt", {"Meter (m)"}, 10), {NaN});
  // A source line of another category is not in the block.
  expectSameValues(
      convertAsThePanelDoes(database, "Temperatur", "Zoll (in)", {"Kelvin (K)"}, 10), {NaN});

  // The source renamed in the file since the units were listed.
  write(std::string(exampleFile).replace(std::string(exampleFile).find("Kilometer (km)"), 14,
                                         "Kilometer"));
  expectSameValues(convertAsThePanelDoes(database, "Länge", "Kilometer (km)",
                                         {"Meter (m)", "", "Zoll (in)"}, 1),
                   {NaN, NaN, NaN});
  expectReadErrors(0);
}

TEST_F(Conversion, LinesOutsideTheFormatGiveNoCoefficients) {
  // The count promises one line more than the file holds.
  write("1\nKaputt\n<Kaputt>\n6\n"
        "Basis (b),1~0\n"
        "Ohne Tilde (t),5\n"
        "Ohne Komma (k) 5~0\n"
        "Tilde~im Namen (x),2~3\n"
        "Nach (n),4~0");
  UnitsDatabase database("metrona.unt");
  const IString *units = database.readUnits("Kaputt");
  EXPECT_EQ(utf8Names(units, database.unitCount()),
            (std::vector<std::string>{"Basis (b)", "Ohne Tilde (t)", "Ohne Komma (k) 5~0",
                                      "Tilde~im Namen (x)", "Nach (n)", ""}));
  const std::vector<std::string> everyUnit = {"Basis (b)", "Ohne Tilde (t)", "Ohne Komma (k) 5~0",
                                              "Tilde~im Namen (x)", "Nach (n)", ""};
  // The lines after a bad one are read on; a "~" in the name leaves the
  // factor to the "~" after the ",".
  expectSameValues(convertAsThePanelDoes(database, "Kaputt", "Basis (b)", everyUnit, 8),
                   {8, NaN, NaN, 2.5, 2, NaN});
  // A source whose line gives no coefficients gives no results.
  expectSameValues(convertAsThePanelDoes(database, "Kaputt", "Ohne Tilde (t)", everyUnit, 8),
                   {NaN, NaN, NaN, NaN, NaN, NaN});
  expectReadErrors(0);
}
