// The menus and the accelerator tables.

#include "ids.h"
#include "lookup.h"
#include "resourcetables.h"

namespace resources {
namespace {

using K = MenuItem::Kind;
namespace command = ids::command;
namespace menuId = ids::menu;
namespace systemCommand = ids::systemCommand;

// The main window's menu bar.
constexpr MenuItem mainMenu[] = {
    {0, menuId::fileMenu, "~Datei", K::submenu},
    {1, command::quit, "~Beenden \t Alt+F4", K::command},
    {0, menuId::editMenu, "~Bearbeiten", K::submenu},
    {1, menuId::valueMenu, "~Wert", K::submenu},
    {2, command::pasteValue, "~Einfügen \t Shift+Einfg", K::command},
    {1, menuId::targetsMenu, "~Gesuchte Einheit(en)", K::submenu},
    {2, command::selectAllTargets, "~Alle auswählen", K::command},
    {2, command::deselectAllTargets, "~Auswahl aufheben", K::command},
    {1, menuId::resultsMenu, "~Umrechnung(en)", K::submenu},
    {2, command::cutResults, "~Ausschneiden \t Shift+Entf", K::command},
    {2, command::copyResults, "~Kopieren \t Ctrl+Einfg", K::command},
    {2, command::deleteResults, "~Löschen", K::command},
    {1, menuId::separator, nullptr, K::separator},
    {1, command::searchUnit, "Einheit ~suchen", K::command},
    {0, menuId::extrasMenu, "~Extras", K::submenu},
    {1, command::showPrefixes, "Dezimal~vorsätze \t Alt+v", K::command},
    {1, command::showSiUnits, "SI-~Basiseinheiten \t Alt+b", K::command},
    {1, command::showConstants, "~Fundamentalkonstanten \t Alt+f", K::command},
    {0, menuId::windowMenu, "~Fenster", K::submenu},
    {1, command::defaultSize, "~Standardgröße \t Alt+s", K::command},
    {0, menuId::helpMenu, "~Hilfe", K::submenu},
    {1, systemCommand::extendedHelp, "~Erweiterte Hilfe \t F1", K::systemCommand},
    {1, systemCommand::keysHelp, "Hilfe für ~Tasten", K::systemCommand},
    {1, systemCommand::helpIndex, "Hilfe~index", K::systemCommand},
    {1, menuId::separator, nullptr, K::separator},
    {1, command::productInformation, "~Produktinformation", K::command},
};

using A = AcceleratorEntry;

// The main window's keys. Alt+F4 and F1 are the window system's own keys and
// are not here.
constexpr AcceleratorEntry mainAccelerators[] = {
    {A::character, 'v', A::alt, command::showPrefixes},
    {A::character, 'b', A::alt, command::showSiUnits},
    {A::character, 'f', A::alt, command::showConstants},
    {A::character, 's', A::alt, command::defaultSize},
    {A::virtualKey, A::deleteKey, A::shift, command::cutResults},
    {A::virtualKey, A::insertKey, A::ctrl, command::copyResults},
    {A::virtualKey, A::insertKey, A::shift, command::pasteValue},
};

struct MenuEntry {
  unsigned long id;
  std::span<const MenuItem> items;
};
constexpr MenuEntry menus[] = {{menuId::main, mainMenu}};

struct AcceleratorTableEntry {
  unsigned long id;
  std::span<const AcceleratorEntry> entries;
};
constexpr AcceleratorTableEntry acceleratorTables[] = {
    {ids::acceleratorTable::main, mainAccelerators}};

} // namespace

std::span<const MenuItem> menu(unsigned long id) {
  const MenuEntry *entry = findEntry(menus, id);
  return entry ? entry->items : std::span<const MenuItem>{};
}

bool hasAcceleratorTable(unsigned long id) { return findEntry(acceleratorTables, id) != nullptr; }

std::span<const AcceleratorEntry> acceleratorTable(unsigned long id) {
  const AcceleratorTableEntry *entry = findEntry(acceleratorTables, id);
  return entry ? entry->entries : std::span<const AcceleratorEntry>{};
}

} // namespace resources
