#pragma once
// The one lookup of the resource tables: the entry with an id.

#include <cstddef>

namespace resources {

/// The entry of table whose member id is id; null when there is none.
template <class Entry, std::size_t N>
constexpr const Entry *findEntry(const Entry (&table)[N], unsigned long id) {
  for (const Entry &entry : table)
    if (entry.id == id)
      return &entry;
  return nullptr;
}

} // namespace resources
