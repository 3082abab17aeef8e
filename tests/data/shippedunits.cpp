#include "shippedunits.h"

#include "messageboxrecorder.h"
#include "unitsdatabase.h"

const char *const shippedUnitsFile = METRONA_SOURCE_DIR "/data/metrona.unt";

namespace {

ShippedUnits readThroughDatabase() {
  MessageBoxRecorder boxes;
  UnitsDatabase database(shippedUnitsFile);
  ShippedUnits result;
  const IString *categoryNames = database.readCategories();
  const std::vector<IString> categories(categoryNames, categoryNames + database.categoryCount());
  for (const IString &categoryName : categories) {
    ShippedCategory category;
    category.name = categoryName;
    const IString *unitNames = database.readUnits(categoryName);
    category.count = database.unitCount();
    const std::vector<IString> units(unitNames, unitNames + category.count);
    // A conversion without targets still reads the source unit's factor and
    // offset, exactly as every conversion from that unit uses them.
    std::vector<IString> noTargets(static_cast<std::size_t>(category.count));
    for (const IString &unit : units) {
      database.convert(categoryName, unit, noTargets.data(), 1.0);
      database.releaseResults();
      category.units.push_back({unit, database.sourceFactor(), database.sourceOffset()});
    }
    result.categories.push_back(std::move(category));
  }
  result.boxes = boxes.count();
  return result;
}

} // namespace

const ShippedUnits &shippedUnits() {
  static const ShippedUnits units = readThroughDatabase();
  return units;
}
