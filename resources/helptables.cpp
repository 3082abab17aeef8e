// The help tables: which help panel belongs to which window.

#include "resourcetables.h"

namespace resources {
namespace {

// Help table 4608: the main window, its subtable and its extended help.
constexpr HelpTableEntry mainHelpTable[] = {
    {4096, 4609, 100},
};

// Help subtable 4609: the windows of the main window and their panels.
constexpr HelpSubtableEntry mainHelpSubtable[] = {
    {4096, 100},
    {5376, 110},
    {4098, 120},
};

} // namespace

bool hasHelpTable(unsigned long id) { return id == 4608; }

std::span<const HelpTableEntry> helpTable(unsigned long id) {
  if (id == 4608)
    return mainHelpTable;
  return {};
}

std::span<const HelpSubtableEntry> helpSubtable(unsigned long id) {
  if (id == 4609)
    return mainHelpSubtable;
  return {};
}

} // namespace resources
