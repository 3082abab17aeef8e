// The menus and the accelerator tables.

#include "resourcetables.h"

namespace resources {
namespace {

using K = MenuItem::Kind;

// Menu 4096: the main window's menu bar.
constexpr MenuItem mainMenu[] = {
    {0, 5392, "~Datei", K::submenu},
    {1, 5393, "~Beenden \t Alt+F4", K::command},
    {0, 5408, "~Bearbeiten", K::submenu},
    {1, 5409, "~Wert", K::submenu},
    {2, 5410, "~Einfügen \t Shift+Einfg", K::command},
    {1, 5411, "~Gesuchte Einheit(en)", K::submenu},
    {2, 5412, "~Alle auswählen", K::command},
    {2, 5413, "~Auswahl aufheben", K::command},
    {1, 5414, "~Umrechnung(en)", K::submenu},
    {2, 5415, "~Ausschneiden \t Shift+Entf", K::command},
    {2, 5416, "~Kopieren \t Ctrl+Einfg", K::command},
    {2, 5417, "~Löschen", K::command},
    {1, 65535, nullptr, K::separator},
    {1, 5424, "Einheit ~suchen", K::command},
    {0, 5440, "~Extras", K::submenu},
    {1, 5441, "Dezimal~vorsätze \t Alt+v", K::command},
    {1, 5442, "SI-~Basiseinheiten \t Alt+b", K::command},
    {1, 5443, "~Fundamentalkonstanten \t Alt+f", K::command},
    {0, 5456, "~Fenster", K::submenu},
    {1, 5457, "~Standardgröße \t Alt+s", K::command},
    {0, 5472, "~Hilfe", K::submenu},
    {1, 32788, "~Erweiterte Hilfe \t F1", K::systemCommand},
    {1, 32786, "Hilfe für ~Tasten", K::systemCommand},
    {1, 32787, "Hilfe~index", K::systemCommand},
    {1, 65535, nullptr, K::separator},
    {1, 5476, "~Produktinformation", K::command},
};

using A = AcceleratorEntry;

// Accelerator table 4096: the main window's keys. Alt+F4 and F1 are the
// window system's own keys and are not here.
constexpr AcceleratorEntry mainAccelerators[] = {
    {A::character, 'v', A::alt, 5441},
    {A::character, 'b', A::alt, 5442},
    {A::character, 'f', A::alt, 5443},
    {A::character, 's', A::alt, 5457},
    {A::virtualKey, A::deleteKey, A::shift, 5415},
    {A::virtualKey, A::insertKey, A::ctrl, 5416},
    {A::virtualKey, A::insertKey, A::shift, 5410},
};

} // namespace

std::span<const MenuItem> menu(unsigned long id) {
  if (id == 4096)
    return mainMenu;
  return {};
}

bool hasAcceleratorTable(unsigned long id) { return id == 4096; }

std::span<const AcceleratorEntry> acceleratorTable(unsigned long id) {
  if (id == 4096)
    return mainAccelerators;
  return {};
}

} // namespace resources
