// Fuzzes the units file's whole read path: the input is the units file. The
// database reads the category count and names and, for each of the first
// categories, the unit count and names, then converts with the first unit as
// the source and every unit as a target. Every message box goes to a
// presenter that expects nothing but the read-error box.

#include "imessagebox.h"
#include "unitsdatabase.h"
#include "unitsfilefixture.h"


#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// The categories after these are not read: more of them only repeat the
// same paths.
constexpr std::int32_t categoriesRead = 50;

IMessageBox::Response expectReadError(const IMessageBox::Request &request) {
  if (request.title != IString("Einheitendatei laden") ||
      request.text != IString("Fehler beim Lesen der Datei"))
    __builtin_trap();
  return IMessageBox::ok;
}

// No count may exceed the lines the file holds: a larger one is a read
// error (count 0), so a file cannot make the database allocate more entries
// than it has lines.
std::int32_t lineCount(const std::uint8_t *data, std::size_t size) {
  return static_cast<std::int32_t>(std::count(data, data + size, '\n') + 1);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  fuzzUnitsFile(); // the folder, made once
  IMessageBox::setPresenter(expectReadError);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  writeFuzzUnitsFile(std::string_view(reinterpret_cast<const char *>(data), size));
  const std::int32_t lines = lineCount(data, size);

  UnitsDatabase database(fuzzUnitsFile().c_str());
  if (database.readCategoryCount() > lines)
    __builtin_trap();
  const IString *categories = database.readCategories();
  const std::int32_t categoryCount = database.categoryCount();
  if (categoryCount < 0)
    __builtin_trap();

  for (std::int32_t i = 0; i < std::min(categoryCount, categoriesRead); ++i) {
    const IString category = categories[i];
    if (database.readUnitCount(category) > lines)
      __builtin_trap();
    const IString *units = database.readUnits(category);
    const std::int32_t unitCount = database.unitCount();
    if (unitCount < 0)
      __builtin_trap();
    if (unitCount == 0)
      continue;

    std::vector<IString> targets(units, units + unitCount);
    if (database.readUnitCount(category) != unitCount)
      __builtin_trap(); // the file has not changed
    database.convert(category, targets[0], targets.data(), 1.5);
    const double *results = database.results();
    if (!results)
      __builtin_trap();
    // Every slot is read, so that a short array shows.
    volatile double sum = 0.0;
    for (std::int32_t j = 0; j < unitCount; ++j)
      sum = sum + results[j];
    database.releaseResults();
  }
  return 0;
}
