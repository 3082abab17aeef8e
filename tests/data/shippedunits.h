#pragma once
// The units file that ships with the program, read through the program's own
// units database: every category with its units and each unit's factor and
// offset as the conversion takes them.

#include "istring.h"

#include <cstddef>
#include <cstdint>
#include <vector>

/// Absolute name of the units file in the source tree.
extern const char *const shippedUnitsFile;

struct ShippedUnit {
  IString name;
  double factor = 0.0;
  double offset = 0.0;
};

struct ShippedCategory {
  IString name;
  std::int32_t count = 0;
  std::vector<ShippedUnit> units;
};

struct ShippedUnits {
  std::vector<ShippedCategory> categories;
  /// Message boxes shown while the file was read (read errors).
  std::size_t boxes = 0;
};

/// Reads the file once and keeps what it read for every later call.
const ShippedUnits &shippedUnits();
