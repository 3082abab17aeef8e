// Conversions through the shipped units file compared with the published
// definitions of the units. A row marked exact must come out as the very
// double of the reference value; the others agree to a relative error of
// 1e-12 (an absolute error of 1e-9 where the reference value is 0).

#include "messageboxrecorder.h"
#include "shippedunits.h"
#include "unitsdatabase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr double pi = std::numbers::pi;
constexpr bool exact = true;
constexpr bool close = false;

// Published sources of the reference values.
constexpr const char *si = "SI Brochure 2019";
constexpr const char *nist = "NIST SP 811 B.8";
constexpr const char *yp = "Yard and pound 1959";
constexpr const char *codata = "CODATA 2018";
constexpr const char *iau = "IAU";
constexpr const char *iec = "IEC 80000-13";

struct Reference {
  const char *category;
  double value;
  const char *from;
  const char *to;
  double expected;
  bool exact;
  const char *source;
};

const Reference references[] = {
    {"Länge", 1, "Meile (mi)", "Meter (m)", 1609.344, exact, yp},
    {"Länge", 1, "Meile (mi)", "Fuß (ft)", 5280, close, yp},
    {"Länge", 1, "Zoll (in)", "Millimeter (mm)", 25.4, close, yp},
    {"Länge", 1, "Seemeile (sm)", "Meter (m)", 1852, exact, nist},
    {"Länge", 1, "Ångström (Å)", "Nanometer (nm)", 0.1, close, nist},
    {"Länge", 1, "Astronomische Einheit (AE)", "Kilometer (km)", 149597870.7, close, si},
    {"Länge", 1, "Lichtjahr (Lj)", "Meter (m)", 299792458.0 * 365.25 * 86400, exact, iau},
    {"Länge", 1, "Parsec (pc)", "Astronomische Einheit (AE)", 648000 / pi, close, "IAU 2015 B2"},
    {"Länge", 1, "US-Vermessungsfuß (ft_US)", "Meter (m)", 1200.0 / 3937, close, nist},
    {"Länge", 72, "DTP-Punkt (pt)", "Zoll (in)", 1, close, nist},
    {"Länge", 1, "Pica-Punkt (pt_US)", "Meter (m)", 3.514598e-4, exact, nist},
    {"Länge", 2660, "Didot-Punkt (p)", "Meter (m)", 1, close, "Berthold 1879"},
    {"Fläche", 1, "Hektar (ha)", "Quadratmeter (m²)", 10000, exact, si},
    {"Fläche", 1, "Acre (ac)", "Quadratmeter (m²)", 4046.8564224, exact, yp},
    {"Fläche", 1, "Quadratmeile (mi²)", "Acre (ac)", 640, close, yp},
    {"Fläche", 1, "Quadratfuß (ft²)", "Quadratmeter (m²)", 0.09290304, exact, nist},
    {"Volumen", 1, "Liter (l)", "Kubikmeter (m³)", 0.001, exact, si},
    {"Volumen", 1, "US-Gallone (US gal)", "Liter (l)", 3.785411784, close, nist},
    {"Volumen", 1, "Britische Gallone (UK gal)", "Liter (l)", 4.54609, close, nist},
    {"Volumen", 1, "Barrel (bbl)", "US-Gallone (US gal)", 42, close, nist},
    {"Volumen", 1, "Kubikfuß (ft³)", "Liter (l)", 28.316846592, close, nist},
    {"Volumen", 1, "US-Flüssigunze (US fl oz)", "Milliliter (ml)", 29.5735295625, close, nist},
    {"Volumen", 1, "Registertonne (RT)", "Kubikfuß (ft³)", 100, close, nist},
    {"Winkel", 180, "Grad (°)", "Radiant (rad)", pi, close, si},
    {"Winkel", 1, "Grad (°)", "Winkelsekunde (\")", 3600, close, si},
    {"Winkel", 400, "Gon (gon)", "Grad (°)", 360, close, nist},
    {"Winkel", 1, "Umdrehung (U)", "Grad (°)", 360, close, si},
    {"Winkel", 6400, "Artilleriestrich (mil)", "Umdrehung (U)", 1, close, "NATO: 6400 mil = 360°"},
    {"Zeit", 1, "Tag (d)", "Sekunde (s)", 86400, exact, si},
    {"Zeit", 1, "Stunde (h)", "Minute (min)", 60, close, si},
    {"Zeit", 1, "Woche (Wo)", "Stunde (h)", 168, close, nist},
    {"Zeit", 1, "Julianisches Jahr (a_j)", "Tag (d)", 365.25, close, iau},
    {"Zeit", 1, "Gregorianisches Jahr (a_greg)", "Tag (d)", 365.2425, close, "Gregorian calendar"},
    {"Frequenz", 1, "Kilohertz (kHz)", "Hertz (Hz)", 1000, exact, si},
    {"Frequenz", 3000, "Umdrehungen pro Minute (U/min)", "Hertz (Hz)", 50, close, si},
    {"Geschwindigkeit", 1, "Knoten (kn)", "Kilometer pro Stunde (km/h)", 1.852, close, nist},
    {"Geschwindigkeit", 1, "Meile pro Stunde (mph)", "Meter pro Sekunde (m/s)", 0.44704, exact, nist},
    {"Geschwindigkeit", 100, "Kilometer pro Stunde (km/h)", "Meter pro Sekunde (m/s)", 1000.0 / 36, close, si},
    {"Geschwindigkeit", 1, "Lichtgeschwindigkeit (c)", "Kilometer pro Sekunde (km/s)", 299792.458, close, si},
    {"Beschleunigung", 1, "Normfallbeschleunigung (g_n)", "Meter pro Quadratsekunde (m/s²)", 9.80665, exact, nist},
    {"Beschleunigung", 1, "Normfallbeschleunigung (g_n)", "Fuß pro Quadratsekunde (ft/s²)", 9.80665 / 0.3048, close, nist},
    {"Beschleunigung", 1, "Gal (Gal)", "Meter pro Quadratsekunde (m/s²)", 0.01, exact, nist},
    {"Masse", 1, "Pfund (lb)", "Kilogramm (kg)", 0.45359237, exact, yp},
    {"Masse", 1, "Unze (oz)", "Gramm (g)", 28.349523125, close, nist},
    {"Masse", 1, "Feinunze (oz tr)", "Gramm (g)", 31.1034768, close, nist},
    {"Masse", 1, "Stone (st)", "Pfund (lb)", 14, close, nist},
    {"Masse", 1, "Karat (ct)", "Milligramm (mg)", 200, close, nist},
    {"Masse", 1, "Atomare Masseneinheit (u)", "Kilogramm (kg)", 1.66053906660e-27, exact, codata},
    {"Masse", 1, "Slug (slug)", "Kilogramm (kg)", 0.45359237 * 9.80665 / 0.3048, close, nist},
    {"Masse", 1, "Zentner (Ztr)", "Metrisches Pfund (Pfd)", 100, close, "Maß- und Gewichtsordnung 1868"},
    {"Dichte", 1, "Gramm pro Kubikzentimeter (g/cm³)", "Kilogramm pro Kubikmeter (kg/m³)", 1000, exact, si},
    {"Dichte", 1, "Pfund pro Kubikfuß (lb/ft³)", "Kilogramm pro Kubikmeter (kg/m³)", 0.45359237 / 0.028316846592, close, nist},
    {"Dichte", 1, "Pfund pro US-Gallone (lb/US gal)", "Kilogramm pro Liter (kg/l)", 0.45359237 / 3.785411784, close, nist},
    {"Kraft", 1, "Kilopond (kp)", "Newton (N)", 9.80665, exact, nist},
    {"Kraft", 1, "Pfund-Kraft (lbf)", "Newton (N)", 4.4482216152605, exact, nist},
    {"Kraft", 1, "Dyn (dyn)", "Newton (N)", 1e-5, exact, nist},
    {"Kraft", 1, "Poundal (pdl)", "Newton (N)", 0.138254954376, exact, nist},
    {"Drehmoment", 1, "Pfund-Kraft-Fuß (lbf·ft)", "Newtonmeter (N·m)", 4.4482216152605 * 0.3048, close, nist},
    {"Drehmoment", 1, "Kilopondmeter (kp·m)", "Newtonmeter (N·m)", 9.80665, exact, nist},
    {"Drehmoment", 12, "Pfund-Kraft-Zoll (lbf·in)", "Pfund-Kraft-Fuß (lbf·ft)", 1, close, nist},
    {"Druck", 1, "Physikalische Atmosphäre (atm)", "Pascal (Pa)", 101325, exact, nist},
    {"Druck", 1, "Bar (bar)", "Pascal (Pa)", 100000, exact, nist},
    {"Druck", 1, "Technische Atmosphäre (at)", "Pascal (Pa)", 98066.5, exact, nist},
    {"Druck", 760, "Torr (Torr)", "Physikalische Atmosphäre (atm)", 1, close, nist},
    {"Druck", 1, "Millimeter Quecksilbersäule (mmHg)", "Pascal (Pa)", 133.322387415, exact, nist},
    {"Druck", 1, "Pfund-Kraft pro Quadratzoll (psi)", "Kilopascal (kPa)", 4.4482216152605 / 0.00064516 / 1000, close, nist},
    {"Druck", 1, "Bar (bar)", "Pfund-Kraft pro Quadratzoll (psi)", 100000 * 0.00064516 / 4.4482216152605, close, nist},
    {"Energie", 1, "Kilowattstunde (kWh)", "Joule (J)", 3.6e6, exact, si},
    {"Energie", 1, "Kalorie (cal)", "Joule (J)", 4.184, exact, nist},
    {"Energie", 1, "Kilokalorie (kcal)", "Kilojoule (kJ)", 4.184, close, nist},
    {"Energie", 1, "Internationale Kalorie (cal_IT)", "Joule (J)", 4.1868, exact, nist},
    {"Energie", 1, "Elektronenvolt (eV)", "Joule (J)", 1.602176634e-19, exact, codata},
    {"Energie", 1, "British Thermal Unit (Btu)", "Joule (J)", 1055.05585262, exact, nist},
    {"Energie", 1, "Kilogramm Steinkohleeinheit (kg SKE)", "Megajoule (MJ)", 29.3076, close, "7000 kcal_IT"},
    {"Leistung", 1, "Pferdestärke (PS)", "Watt (W)", 735.49875, exact, nist},
    {"Leistung", 1, "Horsepower (hp)", "Watt (W)", 550 * 0.3048 * 4.4482216152605, close, nist},
    {"Leistung", 1, "Internationale Kilokalorie pro Stunde (kcal_IT/h)", "Watt (W)", 1.163, exact, nist},
    {"Leistung", 1, "Kältetonne (TR)", "British Thermal Unit pro Stunde (Btu/h)", 12000, close, nist},
    {"Temperatur", 0, "Grad Celsius (°C)", "Kelvin (K)", 273.15, exact, si},
    {"Temperatur", 32, "Grad Fahrenheit (°F)", "Kelvin (K)", 273.15, close, nist},
    {"Temperatur", 212, "Grad Fahrenheit (°F)", "Kelvin (K)", 373.15, close, nist},
    {"Temperatur", 212, "Grad Fahrenheit (°F)", "Grad Celsius (°C)", 100, close, nist},
    {"Temperatur", 100, "Grad Celsius (°C)", "Grad Fahrenheit (°F)", 212, close, nist},
    {"Temperatur", -40, "Grad Celsius (°C)", "Grad Fahrenheit (°F)", -40, close, nist},
    {"Temperatur", 32, "Grad Fahrenheit (°F)", "Grad Celsius (°C)", 0, close, nist},
    {"Temperatur", 0, "Kelvin (K)", "Grad Fahrenheit (°F)", -459.67, close, nist},
    {"Temperatur", 491.67, "Grad Rankine (°Ra)", "Grad Celsius (°C)", 0, close, nist},
    {"Temperatur", 80, "Grad Réaumur (°Ré)", "Grad Celsius (°C)", 100, close, "Réaumur scale"},
    {"Temperatur", 25, "Grad Celsius (°C)", "Kelvin (K)", 298.15, close, si},
    {"Volumenstrom", 1, "Liter pro Sekunde (l/s)", "Kubikmeter pro Stunde (m³/h)", 3.6, close, si},
    {"Volumenstrom", 1, "US-Gallone pro Minute (US gal/min)", "Liter pro Minute (l/min)", 3.785411784, close, nist},
    {"Volumenstrom", 1, "Kubikfuß pro Minute (ft³/min)", "Kubikmeter pro Sekunde (m³/s)", 0.0004719474432, exact, nist},
    {"Massenstrom", 1, "Tonne pro Stunde (t/h)", "Kilogramm pro Sekunde (kg/s)", 1 / 3.6, close, si},
    {"Massenstrom", 1, "Pfund pro Stunde (lb/h)", "Kilogramm pro Stunde (kg/h)", 0.45359237, close, nist},
    {"Massenstrom", 1, "Kilogramm pro Minute (kg/min)", "Gramm pro Sekunde (g/s)", 1000.0 / 60, close, si},
    {"Dynamische Viskosität", 1, "Poise (P)", "Pascalsekunde (Pa·s)", 0.1, exact, nist},
    {"Dynamische Viskosität", 1, "Zentipoise (cP)", "Millipascalsekunde (mPa·s)", 1, close, nist},
    {"Dynamische Viskosität", 1, "Reyn (reyn)", "Pascalsekunde (Pa·s)", 4.4482216152605 / 0.00064516, close, nist},
    {"Kinematische Viskosität", 1, "Stokes (St)", "Quadratmeter pro Sekunde (m²/s)", 1e-4, exact, nist},
    {"Kinematische Viskosität", 1, "Zentistokes (cSt)", "Quadratmillimeter pro Sekunde (mm²/s)", 1, close, nist},
    {"Kinematische Viskosität", 1, "Quadratfuß pro Sekunde (ft²/s)", "Quadratmeter pro Sekunde (m²/s)", 0.09290304, exact, nist},
    {"Stoffmenge", 1, "Kilomol (kmol)", "Mol (mol)", 1000, exact, si},
    {"Stoffmenge", 1, "Pfund-Mol (lb-mol)", "Mol (mol)", 453.59237, exact, yp},
    {"Stoffmenge", 1, "Mikromol (µmol)", "Nanomol (nmol)", 1000, close, si},
    {"Elektrische Stromstärke", 1, "Abampere (abA)", "Ampere (A)", 10, exact, nist},
    {"Elektrische Stromstärke", 1, "Milliampere (mA)", "Mikroampere (µA)", 1000, close, si},
    {"Elektrische Stromstärke", 1, "Statampere (statA)", "Ampere (A)", 1 / 2997924580.0, close, nist},
    {"Elektrische Ladung", 1, "Amperestunde (Ah)", "Coulomb (C)", 3600, exact, si},
    {"Elektrische Ladung", 1, "Milliamperestunde (mAh)", "Coulomb (C)", 3.6, exact, si},
    {"Elektrische Ladung", 1, "Elementarladung (e)", "Coulomb (C)", 1.602176634e-19, exact, si},
    {"Elektrische Ladung", 1, "Statcoulomb (statC)", "Coulomb (C)", 1 / 2997924580.0, close, nist},
    {"Elektrische Spannung", 1, "Kilovolt (kV)", "Volt (V)", 1000, exact, si},
    {"Elektrische Spannung", 1, "Statvolt (statV)", "Volt (V)", 299.792458, exact, nist},
    {"Elektrische Spannung", 1, "Abvolt (abV)", "Volt (V)", 1e-8, exact, nist},
    {"Elektrischer Widerstand", 1, "Kiloohm (kOhm)", "Ohm (Ohm)", 1000, exact, si},
    {"Elektrischer Widerstand", 1, "Abohm (abOhm)", "Ohm (Ohm)", 1e-9, exact, nist},
    {"Elektrischer Widerstand", 1, "Statohm (statOhm)", "Ohm (Ohm)", 299792458.0 * 299792458.0 * 1e-5, close, nist},
    {"Elektrischer Leitwert", 1, "Millisiemens (mS)", "Siemens (S)", 0.001, exact, si},
    {"Elektrischer Leitwert", 1, "Absiemens (abS)", "Siemens (S)", 1e9, exact, nist},
    {"Elektrischer Leitwert", 1, "Statsiemens (statS)", "Siemens (S)", 1 / (299792458.0 * 299792458.0 * 1e-5), close, nist},
    {"Elektrische Kapazität", 1, "Mikrofarad (µF)", "Nanofarad (nF)", 1000, close, si},
    {"Elektrische Kapazität", 1, "Pikofarad (pF)", "Farad (F)", 1e-12, exact, si},
    {"Elektrische Kapazität", 1, "Statfarad (statF)", "Pikofarad (pF)", 1e12 / (299792458.0 * 299792458.0 * 1e-5), close, nist},
    {"Induktivität", 1, "Millihenry (mH)", "Henry (H)", 0.001, exact, si},
    {"Induktivität", 1, "Abhenry (abH)", "Henry (H)", 1e-9, exact, nist},
    {"Induktivität", 1, "Stathenry (statH)", "Henry (H)", 299792458.0 * 299792458.0 * 1e-5, close, nist},
    {"Magnetischer Fluss", 1, "Maxwell (Mx)", "Weber (Wb)", 1e-8, exact, nist},
    {"Magnetischer Fluss", 1, "Milliweber (mWb)", "Mikroweber (µWb)", 1000, close, si},
    {"Magnetische Flussdichte", 1, "Gauß (G)", "Tesla (T)", 1e-4, exact, nist},
    {"Magnetische Flussdichte", 1, "Tesla (T)", "Gauß (G)", 10000, close, nist},
    {"Magnetische Flussdichte", 1, "Nanotesla (nT)", "Milligauß (mG)", 0.01, close, nist},
    {"Magnetische Feldstärke", 1, "Oersted (Oe)", "Ampere pro Meter (A/m)", 1000 / (4 * pi), close, nist},
    {"Magnetische Feldstärke", 1, "Kiloampere pro Meter (kA/m)", "Ampere pro Zentimeter (A/cm)", 10, close, si},
    {"Leuchtdichte", 1, "Stilb (sb)", "Candela pro Quadratmeter (cd/m²)", 10000, exact, nist},
    {"Leuchtdichte", 1, "Lambert (L)", "Candela pro Quadratmeter (cd/m²)", 10000 / pi, close, nist},
    {"Leuchtdichte", 1, "Footlambert (fL)", "Candela pro Quadratmeter (cd/m²)", 1 / (pi * 0.09290304), close, nist},
    {"Leuchtdichte", pi, "Apostilb (asb)", "Candela pro Quadratmeter (cd/m²)", 1, close, "1 asb = 1/pi cd/m²"},
    {"Beleuchtungsstärke", 1, "Footcandle (fc)", "Lux (lx)", 1 / 0.09290304, close, nist},
    {"Beleuchtungsstärke", 1, "Phot (ph)", "Lux (lx)", 10000, exact, nist},
    {"Beleuchtungsstärke", 1, "Nox (nx)", "Millilux (mlx)", 1, close, "DIN 5031-3"},
    {"Radioaktivität", 1, "Curie (Ci)", "Becquerel (Bq)", 3.7e10, exact, nist},
    {"Radioaktivität", 1, "Pikocurie (pCi)", "Becquerel (Bq)", 0.037, exact, nist},
    {"Radioaktivität", 60, "Zerfälle pro Minute (dpm)", "Becquerel (Bq)", 1, close, si},
    {"Ionendosis", 1, "Röntgen (R)", "Coulomb pro Kilogramm (C/kg)", 2.58e-4, exact, nist},
    {"Ionendosis", 1000, "Milliröntgen (mR)", "Röntgen (R)", 1, close, nist},
    {"Energiedosis", 1, "Rad (rd)", "Gray (Gy)", 0.01, exact, nist},
    {"Energiedosis", 1, "Gray (Gy)", "Rad (rd)", 100, close, nist},
    {"Äquivalentdosis", 1, "Rem (rem)", "Sievert (Sv)", 0.01, exact, nist},
    {"Äquivalentdosis", 1, "Millisievert (mSv)", "Millirem (mrem)", 100, close, nist},
    {"Datenmenge", 1, "Kibibyte (KiB)", "Byte (B)", 1024, exact, iec},
    {"Datenmenge", 1, "Kilobyte (kB)", "Byte (B)", 1000, exact, iec},
    {"Datenmenge", 1, "Byte (B)", "Bit (bit)", 8, exact, iec},
    {"Datenmenge", 1, "Gibibyte (GiB)", "Byte (B)", 1073741824, exact, iec},
    {"Datenmenge", 1, "Tebibyte (TiB)", "Gigabyte (GB)", 1099.511627776, close, iec},
    {"Datenrate", 1, "Megabit pro Sekunde (Mbit/s)", "Byte pro Sekunde (B/s)", 125000, exact, iec},
    {"Datenrate", 1, "Mebibyte pro Sekunde (MiB/s)", "Bit pro Sekunde (bit/s)", 8388608, exact, iec},
    {"Datenrate", 1, "Gigabit pro Sekunde (Gbit/s)", "Megabyte pro Sekunde (MB/s)", 125, close, iec},
};

/// The index of a unit in its category's unit list, or -1.
int indexOf(const IString *names, std::int32_t count, const IString &name) {
  for (std::int32_t i = 0; i < count; ++i)
    if (names[i] == name)
      return i;
  return -1;
}

} // namespace

TEST(ShippedUnitsConversions, AgreeWithThePublishedDefinitions) {
  MessageBoxRecorder boxes;
  UnitsDatabase database(shippedUnitsFile);
  for (const Reference &row : references) {
    SCOPED_TRACE(std::string(row.category) + ": " + std::to_string(row.value) + " " + row.from +
                 " -> " + row.to + " (" + row.source + ")");
    const IString category(row.category);
    const IString *names = database.readUnits(category);
    const std::int32_t count = database.unitCount();
    const int from = indexOf(names, count, IString(row.from));
    const int to = indexOf(names, count, IString(row.to));
    ASSERT_GE(from, 0) << "no such unit";
    ASSERT_GE(to, 0) << "no such unit";

    // Only the target's own slot asks for a result, as the converter panel
    // does for one selected target.
    std::vector<IString> targets(static_cast<std::size_t>(count));
    targets[static_cast<std::size_t>(to)] = IString(row.to);
    database.convert(category, IString(row.from), targets.data(), row.value);
    const double result = database.results()[to];
    database.releaseResults();

    if (row.exact)
      EXPECT_EQ(result, row.expected);
    else if (row.expected == 0)
      EXPECT_NEAR(result, 0.0, 1e-9);
    else
      EXPECT_LE(std::fabs(result - row.expected), 1e-12 * std::fabs(row.expected))
          << "result " << result << ", expected " << row.expected;
  }
  EXPECT_EQ(boxes.count(), 0u);
}

TEST(ShippedUnitsConversions, CoverEveryCategoryTwice) {
  std::map<std::string, int> rows;
  for (const Reference &row : references)
    ++rows[row.category];
  for (const ShippedCategory &category : shippedUnits().categories)
    EXPECT_GE(rows[category.name.toUtf8()], 2) << category.name;
}
