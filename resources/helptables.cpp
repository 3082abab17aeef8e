// The help tables: which help panel belongs to which window.

#include "ids.h"
#include "lookup.h"
#include "resourcetables.h"

namespace resources {
namespace {

// The main window, its subtable and its extended help.
constexpr HelpTableEntry mainHelpTable[] = {
    {ids::window::mainFrame, ids::help::mainSubtable, ids::helpPanel::mainWindow},
};

// The windows of the main window and their panels.
constexpr HelpSubtableEntry mainHelpSubtable[] = {
    {ids::window::mainFrame, ids::helpPanel::mainWindow},
    {ids::help::unusedEntry, ids::helpPanel::unusedEntry},
    {ids::window::converterPanel, ids::helpPanel::converterPanel},
};

struct HelpTable {
  unsigned long id;
  std::span<const HelpTableEntry> entries;
};
constexpr HelpTable helpTables[] = {{ids::help::mainTable, mainHelpTable}};

struct HelpSubtable {
  unsigned long id;
  std::span<const HelpSubtableEntry> entries;
};
constexpr HelpSubtable helpSubtables[] = {{ids::help::mainSubtable, mainHelpSubtable}};

} // namespace

bool hasHelpTable(unsigned long id) { return findEntry(helpTables, id) != nullptr; }

std::span<const HelpTableEntry> helpTable(unsigned long id) {
  const HelpTable *table = findEntry(helpTables, id);
  return table ? table->entries : std::span<const HelpTableEntry>{};
}

std::span<const HelpSubtableEntry> helpSubtable(unsigned long id) {
  const HelpSubtable *table = findEntry(helpSubtables, id);
  return table ? table->entries : std::span<const HelpSubtableEntry>{};
}

} // namespace resources
