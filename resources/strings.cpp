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
};

} // namespace

const char *stringEntry(unsigned long id) {
  const StringEntry *entry = findEntry(stringTable, id);
  return entry ? entry->text : nullptr;
}

} // namespace resources
