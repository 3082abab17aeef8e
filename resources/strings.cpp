// The string table.

#include "ids.h"
#include "lookup.h"
#include "resourcetables.h"

namespace resources {
namespace {

struct StringEntry {
  unsigned long id;
  const char *text;
};

constexpr StringEntry stringTable[] = {
    {ids::string::mainTitle, "Metrona 1.21"},
    // The notebook pages' tab texts, which are also their status texts.
    {ids::page::largeNumbers, "große Zahlen"},
    {ids::page::smallNumbers, "kleine Zahlen"},
    {ids::page::length, "Länge"},
    {ids::page::mass, "Masse"},
    {ids::page::time, "Zeit"},
    {ids::page::current, "Stromstärke"},
    {ids::page::temperature, "Temperatur"},
    {ids::page::amount, "Stoffmenge"},
    {ids::page::luminousIntensity, "Lichtstärke"},
    {ids::page::lengths, "Längen"},
    {ids::page::masses, "Massen"},
    {ids::page::charges, "Ladungen"},
    {ids::page::fieldConstants, "Feldkonstanten"},
    {ids::page::magneticMoments, "Magnet. Momente"},
    {ids::page::thermodynamics, "Thermodynamik"},
    {ids::page::others, "Sonstige"},
};

} // namespace

const char *stringEntry(unsigned long id) {
  const StringEntry *entry = findEntry(stringTable, id);
  return entry ? entry->text : nullptr;
}

} // namespace resources
