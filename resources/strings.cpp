// The string table.

#include "resourcetables.h"

namespace resources {
namespace {

struct StringEntry {
  unsigned long id;
  const char *text;
};

constexpr StringEntry stringTable[] = {
    {4096, "Metrona 1.21"},
};

} // namespace

const char *stringEntry(unsigned long id) {
  for (const auto &entry : stringTable)
    if (entry.id == id)
      return entry.text;
  return nullptr;
}

} // namespace resources
