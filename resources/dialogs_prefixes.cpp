// The notebook of decimal prefixes: its dialog and its two pages, "große
// Zahlen" (Yotta to Deka) and "kleine Zahlen" (Dezi to Yocto).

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
    {I::notebook, ids::dialog::prefixNotebook, nullptr, {10, 30, 275, 150},
     S::visible | S::tabStop | S::group},
    {I::pushButton, ids::command::ok, "OK", {125, 5, 45, 15}, S::visible | S::tabStop},
};

// A prefix page: one group box around the table, then one row per prefix,
// top to bottom, 10 units apart. The value is right-aligned so that the
// last digits line up; the power's width varies from row to row.
struct PrefixRow {
  const char *name;
  const char *symbol;
  const char *value;
  const char *power;
  int powerWidth = 30;
};

template <std::size_t N>
constexpr std::array<DialogItem, 1 + 4 * N> prefixPage(const PrefixRow (&rows)[N]) {
  constexpr unsigned style = S::visible | S::group;
  std::array<DialogItem, 1 + 4 * N> items{};
  items[0] = {I::groupBox, ids::dialog::pageItem, nullptr, {10, 40, 240, 110}, style};
  for (std::size_t row = 0; row < N; ++row) {
    const int y = 135 - 10 * static_cast<int>(row);
    const PrefixRow &r = rows[row];
    items[1 + 4 * row] = {I::staticText, ids::dialog::pageItem, r.name, {20, y, 30, 8}, style};
    items[2 + 4 * row] = {I::staticText, ids::dialog::pageItem, r.symbol, {60, y, 30, 8}, style};
    items[3 + 4 * row] = {I::staticText, ids::dialog::pageItem, r.value, {90, y, 111, 8},
                          style | S::right};
    items[4 + 4 * row] = {I::staticText, ids::dialog::pageItem, r.power,
                          {210, y, r.powerWidth, 8}, style};
  }
  return items;
}

constexpr PrefixRow largeNumbers[] = {
    {"Yotta", "Y", "1 000 000 000 000 000 000 000 000", "(1E24)"},
    {"Zetta", "Z", "1 000 000 000 000 000 000 000", "(1E21)"},
    {"Exa", "E", "1 000 000 000 000 000 000", "(1E18)"},
    {"Peta", "P", "1 000 000 000 000 000", "(1E15)"},
    {"Tera", "T", "1 000 000 000 000", "(1E12)"},
    {"Giga", "G", "1 000 000 000", "(1E9)"},
    {"Mega", "M", "1 000 000", "(1E6)"},
    {"Kilo", "k", "1 000", "(1E3)"},
    {"Hekto", "h", "100", "(1E2)"},
    {"Deka", "da", "10", "(1E1)"},
};

constexpr PrefixRow smallNumbers[] = {
    {"Dezi", "d", "0,1", "(1E-1)"},
    {"Zenti", "c", "0,01", "(1E-2)"},
    {"Milli", "m", "0,001", "(1E-3)"},
    {"Mikro", "µ", "0,000 001", "(1E-6)"}, // the micro sign
    {"Nano", "n", "0,000 000 001", "(1E-9)"},
    {"Pico", "p", "0,000 000 000 001", "(1E-12)", 38},
    {"Femto", "f", "0,000 000 000 000 001", "(1E-15)", 37},
    {"Atto", "a", "0,000 000 000 000 000 001", "(1E-18)", 37},
    {"Zepto", "z", "0,000 000 000 000 000 000 001", "(1E-21)", 37},
    {"Yocto", "y", "0,000 000 000 000 000 000 000 001", "(1E-24)", 37},
};

constexpr auto largeNumberItems = prefixPage(largeNumbers);
constexpr auto smallNumberItems = prefixPage(smallNumbers);

constexpr DialogTemplate templates[] = {
    {ids::dialog::prefixes, "Dezimalvorsätze", {24, 70, 295, 190}, F::titleBar | F::dialogBorder,
     true, nullptr, dialogItems},
    {ids::page::largeNumbers, "", {0, 0, 250, 150}, 0, false, "8.Helv", largeNumberItems},
    {ids::page::smallNumbers, "", {0, 0, 250, 150}, 0, false, "8.Helv", smallNumberItems},
};

} // namespace

std::span<const DialogTemplate> prefixDialogs() { return templates; }

} // namespace resources
