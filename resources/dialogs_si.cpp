// The notebook of the SI base units: its dialog and its seven pages, one
// unit each with its definition.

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
    {I::notebook, ids::dialog::siNotebook, nullptr, {10, 30, 275, 130},
     S::visible | S::tabStop | S::group},
    {I::pushButton, ids::command::ok, "OK", {125, 5, 45, 15}, S::visible | S::tabStop},
};

// The unit's name, where it stands in its column.
struct NameCell {
  const char *text;
  int x = 20;
  int width = 30;
};

// An SI page: a group box around the table and one per column (name,
// symbol, definition), then the unit in one row: its name, its symbol and
// the lines of its definition, 10 units apart from y = 105 down.
template <std::size_t N>
constexpr std::array<DialogItem, 6 + N> siPage(NameCell name, const char *symbol,
                                               const char *const (&definition)[N]) {
  constexpr unsigned style = S::visible | S::group;
  constexpr auto id = ids::dialog::pageItem;
  std::array<DialogItem, 6 + N> items{{
      {I::groupBox, id, nullptr, {10, 40, 240, 90}, style},
      {I::groupBox, id, nullptr, {15, 45, 40, 80}, style},
      {I::groupBox, id, nullptr, {55, 45, 20, 80}, style},
      {I::groupBox, id, nullptr, {75, 45, 170, 80}, style},
      {I::staticText, id, name.text, {name.x, 105, name.width, 8}, style},
      {I::staticText, id, symbol, {60, 105, 10, 8}, style},
  }};
  for (std::size_t line = 0; line < N; ++line)
    items[6 + line] = {I::staticText, id, definition[line],
                       {80, 105 - 10 * static_cast<int>(line), 160, 8}, style};
  return items;
}

constexpr const char *meter[] = {
    "Die Länge des Weges, den das Licht im Vakuum im",
    "1/299 792 458 ten Teil einer Sekunde zurücklegt.",
};
constexpr const char *kilogram[] = {
    "Die Masse eines Platin-Iridium-Zylinders - des",
    "sogenannten internationalen Kilogramm-Prototyps.",
    "(Zukünftig soll das Kilogramm über das Planck-",
    "Wirkungsquantum h definiert werden, sobald dieses",
    "mit einer Genauigkeit größer 10e-9 Js gemessen",
    "werden kann. ('Watt-Waage'))",
};
constexpr const char *second[] = {
    "Die Dauer von 9 192 631 770 Schwingungsperioden",
    "einer Strahlung, die dem Übergang zwischen den",
    "beiden Hyperfeinstrukturniveaus des Grundzustandes",
    "des Atoms Cäsium-133 entspricht.",
};
constexpr const char *ampere[] = {
    "Die Stärke des zeitlich konstanten Stromes durch",
    "zwei geradlinige, parallele, unendlich lange",
    "Leiter von vernachlässigbarem Querschnitt, die",
    "sich im Vakuum in 1 m Abstand voneinander be-",
    "finden und zwischen denen die vom Strom hervor-",
    "gerufene Kraft 2*10e-7 N pro Längenmeter beträgt.",
};
constexpr const char *kelvin[] = {
    "Der 1/273,16 te Teil der thermodynamischen Tem-",
    "peratur des Tripelpunktes von Wasser.",
};
constexpr const char *mole[] = {
    "Die Menge einer Substanz, die aus soviel gleich-",
    "artigen elementaren Teilchen besteht, wie sich",
    "Atome in 0,012 kg von Kohlenstoff-12 befinden.",
};
constexpr const char *candela[] = {
    "Die Lichtstärke in einer gegebenen Richtung einer",
    "monochromatischen Strahlungsquelle der Frequenz",
    "540*10e12 Hz und einer Strahlstärke in diese Rich-",
    "tung von 1/683 W/sr.",
};

constexpr auto meterItems = siPage({"Meter"}, "m", meter);
constexpr auto kilogramItems = siPage({"Kilogramm", 18, 32}, "kg", kilogram);
constexpr auto secondItems = siPage({"Sekunde"}, "s", second);
constexpr auto ampereItems = siPage({"Ampère"}, "A", ampere);
constexpr auto kelvinItems = siPage({"Kelvin"}, "K", kelvin);
constexpr auto moleItems = siPage({"Mol"}, "mol", mole);
constexpr auto candelaItems = siPage({"Candela"}, "cd", candela);

constexpr DialogRect pageRect{0, 0, 250, 130};

constexpr DialogTemplate templates[] = {
    {ids::dialog::siUnits, "SI-Basiseinheiten", {24, 70, 295, 170}, F::titleBar | F::dialogBorder,
     true, nullptr, dialogItems},
    {ids::page::length, "", pageRect, 0, false, "8.Helv", meterItems},
    {ids::page::mass, "", pageRect, 0, false, "8.Helv", kilogramItems},
    {ids::page::time, "", pageRect, 0, false, "8.Helv", secondItems},
    {ids::page::current, "", pageRect, 0, false, "8.Helv", ampereItems},
    {ids::page::temperature, "", pageRect, 0, false, "8.Helv", kelvinItems},
    {ids::page::amount, "", pageRect, 0, false, "8.Helv", moleItems},
    {ids::page::luminousIntensity, "", pageRect, 0, false, "8.Helv", candelaItems},
};

} // namespace

std::span<const DialogTemplate> siDialogs() { return templates; }

} // namespace resources
