// The notebook of the fundamental constants (CODATA 1999): its dialog and
// its seven pages of constants.

#include "dialogtables.h"
#include "ids.h"

#include <array>
#include <cstddef>

namespace resources {
namespace {

using F = DialogTemplate::FrameFlag;
using I = DialogItem;
using S = DialogItem::Style;

constexpr DialogItem dialogItems[] = {
    {I::notebook, ids::dialog::constantsNotebook, nullptr, {10, 30, 275, 130},
     S::visible | S::tabStop | S::group},
    {I::pushButton, ids::command::ok, "OK", {125, 5, 45, 15}, S::visible | S::tabStop},
};

// One row of a constants page: the name and the value with its unit. A row
// without a value (null) holds only the first part of a longer name.
struct ConstantRow {
  const char *name;
  const char *value;
};

template <std::size_t N> constexpr std::size_t itemCount(const ConstantRow (&rows)[N]) {
  std::size_t count = 3 + N;
  for (const ConstantRow &row : rows)
    count += row.value ? 1 : 0;
  return count;
}

// A constants page: a group box around the table and one per column (names,
// values), then the rows from y = 110 down, 10 units apart.
template <std::size_t Count, std::size_t N>
constexpr std::array<DialogItem, Count> constantsPage(const ConstantRow (&rows)[N]) {
  constexpr unsigned style = S::visible | S::group;
  constexpr auto id = ids::dialog::pageItem;
  std::array<DialogItem, Count> items{{
      {I::groupBox, id, nullptr, {10, 40, 240, 90}, style},
      {I::groupBox, id, nullptr, {15, 45, 130, 80}, style},
      {I::groupBox, id, nullptr, {145, 45, 100, 80}, style},
  }};
  std::size_t next = 3;
  for (std::size_t row = 0; row < N; ++row) {
    const int y = 110 - 10 * static_cast<int>(row);
    items[next++] = {I::staticText, id, rows[row].name, {20, y, 120, 8}, style};
    if (rows[row].value)
      items[next++] = {I::staticText, id, rows[row].value, {150, y, 90, 8}, style};
  }
  return items;
}

constexpr ConstantRow lengths[] = {
    {"Bohr-Radius", "0,529 177 2083(19) E-10 m"},
    {"Klass. Elektronenradius", "2,817 940 285(31) E-15 m"},
    {"Compton-Wellenlänge (Elektron)", "2,426 310 215(18) E-12 m"},
    {"Compton-Wellenlänge (Proton)", "1,321 409 847(10) E-15 m"},
    {"Compton-Wellenlänge (Neutron)", "1,319 590 898(10) E-15 m"},
};
constexpr ConstantRow masses[] = {
    {"Ruhemasse des Elektrons", "9,109 381 88(72) E-31 kg"},
    {"Ruhemasse des Protons", "1,672 621 58(13) E-27 kg"},
    {"Ruhemasse des Neutrons", "1,674 927 16(13) E-27 kg"},
    {"Ruhemasse des Myons", "1,883 531 09(16) E-28 kg"},
    {"Ruhemasse des Deuterons", "3,343 583 09(26) E-27 kg"},
    {"Atommassenkonstante", "1,660 538 73(13) E-27 kg"},
};
constexpr ConstantRow charges[] = {
    {"Elementarladung", "1,602 176 462(63) E-19 C"},
    {"Spezifische Elektronenladung", "-1,758 820 174(71) E11 C/kg"},
    {"Spezifische Protonenladung", "9,578 834 08(38) E7 C/kg"},
    {"Faraday-Konstante", "96 485,3415(39) C/mol"},
};
constexpr ConstantRow fieldConstants[] = {
    {"Magnetische Feldkonstante", "12,566 370 614... E-7 N/A²"},
    {"Elektrische Feldkonstante", "8,854 187 817 E-12 F/m"},
    {"Gravitationskonstante", "6,673(10) E-11 m³/(kg s²)"},
};
constexpr ConstantRow magneticMoments[] = {
    {"Bohr-Magneton", "9,274 008 99(37) E-24 J/T"},
    {"Kernmagneton", "5,050 783 17(20) E-27 J/T"},
    {"Magnet. Moment (Elektron)", "-9,284 763 62(37) E-24 J/T"},
    {"Magnet. Moment (Myon)", "-4,490 448 13(22) E-26 J/T"},
    {"Magnet. Moment (Proton)", "1,410 606 633(58) E-26 J/T"},
    {"Magnet. Moment (Neutron)", "-0,966 236 40(23) E-26 J/T"},
    {"Magnet. Moment (Deuteron)", "0,433 073 457(18) E-26 J/T"},
};
constexpr ConstantRow thermodynamics[] = {
    {"Molare Gaskonstante", "8,314 472(15) J/(mol K)"},
    {"Boltzmann-Konstante", "1,380 6503(24) E-23 J/K"},
    {"Stefan-Boltzmann-Konstante", "5,670 400(40) E-8 W/(m² K² K²)"},
    {"Avogadro-Konstante", "6,022 141 99(47) E23 1/mol"},
    {"Mol. Volumen (ideales Gas) bei", nullptr}, // the conditions follow in the next row
    {"T=273,15 K, p=101,325 kPa", "22,413 996(39) E-3 m³/mol"},
    {"Loschmidt-Konstante", "2,686 7775(47) E25 1/m³"},
};
constexpr ConstantRow others[] = {
    {"Lichtgeschwindigkeit", "2,997 924 58 E8 m/s"},
    {"Planck-Konstante", "6,626 068 76(52) E-34 J s"},
    {"Feinstrukturkonstante", "7,297 352 533(27) E-3"},
    {"Rydberg-Konstante", "1,097 373 156 8549(83) E7 1/m"},
};

constexpr auto lengthItems = constantsPage<itemCount(lengths)>(lengths);
constexpr auto massItems = constantsPage<itemCount(masses)>(masses);
constexpr auto chargeItems = constantsPage<itemCount(charges)>(charges);
constexpr auto fieldItems = constantsPage<itemCount(fieldConstants)>(fieldConstants);
constexpr auto momentItems = constantsPage<itemCount(magneticMoments)>(magneticMoments);
constexpr auto thermodynamicItems = constantsPage<itemCount(thermodynamics)>(thermodynamics);
constexpr auto otherItems = constantsPage<itemCount(others)>(others);

constexpr DialogRect pageRect{0, 0, 250, 130};

constexpr DialogTemplate templates[] = {
    {ids::dialog::constants, "Fundamentalkonstanten (CODATA 1999)", {24, 70, 295, 170},
     F::titleBar | F::dialogBorder, true, nullptr, dialogItems},
    {ids::page::lengths, "", pageRect, 0, false, "8.Helv", lengthItems},
    {ids::page::masses, "", pageRect, 0, false, "8.Helv", massItems},
    {ids::page::charges, "", pageRect, 0, false, "8.Helv", chargeItems},
    {ids::page::fieldConstants, "", pageRect, 0, false, "8.Helv", fieldItems},
    {ids::page::magneticMoments, "", pageRect, 0, false, "8.Helv", momentItems},
    {ids::page::thermodynamics, "", pageRect, 0, false, "8.Helv", thermodynamicItems},
    {ids::page::others, "", pageRect, 0, false, "8.Helv", otherItems},
};

} // namespace

std::span<const DialogTemplate> constantDialogs() { return templates; }

} // namespace resources
